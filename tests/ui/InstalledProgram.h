#pragma once
// A program installed in a temporary folder with complete settings, started on a fixed day: what
// the main window needs to be shown on the real program logic.
#include <memory>
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo::test {

// The modal windows the program asks for, recorded instead of shown.
class RecordingWindows : public WindowHost {
 public:
  bool ShowInstaller() override {
    calls.push_back("installer");
    return false;
  }
  void ShowConfigurator() override { calls.push_back("configurator"); }
  void ShowSplash() override { calls.push_back("splash"); }
  void ShowAbout(const std::string& okCaption) override { calls.push_back("about " + okCaption); }
  void ShowManager(int fileChoice) override {
    calls.push_back("manager " + std::to_string(fileChoice));
  }
  std::vector<std::string> calls;
};

struct InstalledProgram {
  TestPlatform test;
  TempFolder folder;
  RecordingWindows windows;
  std::unique_ptr<TarvoProgram> program;

  // Every required setting, the common file with one birthday, today 20 December 2000.
  InstalledProgram() {
    const char* const empty[] = {"BackColor", "ForeColor", "LastDate", "LastStart", "Playsound"};
    for (const char* name : empty) Set(name, "");
    Set("AutoErase", "1");
    Set("Language", "Default");
    Set("Playboolean", "0");
    Set("MultiUser", "0");
    Set("NotifySaturday", "0");
    Set("ShowSplash", "0");
    Set("Build", "0016");
    Set("TarvoPath", folder.Path());
    Set("NomeCfg", "Tarvo.cfg");
    Set("NomeTarvoEXE", test.platform.system.programFileName);
    WriteSetting(test.registry, "System\\CurrentControlSet\\Control", "Current User", "U");
    folder.Write(test.platform.system.programFileName, "");
    folder.Write("Tarvo.cfg", "C ; natale ; F ; 25/12/1999 ; 10\r\n");
    test.clock.Set(2000, 12, 20);
  }

  void Set(const std::string& name, const std::string& text) {
    WriteSetting(test.registry, ProgramKey, name, text);
  }
  std::string Get(const std::string& name) const {
    return ReadSetting(test.registry, ProgramKey, name);
  }

  // Runs the start-up sequence with these arguments ("/1" for the start at log-on).
  Outcome Start(std::vector<std::string> arguments) {
    program = std::make_unique<TarvoProgram>(test.platform, windows, std::move(arguments));
    return program->FormCreate();
  }
};

}  // namespace tarvo::test
