#pragma once
// The start-up fixture: a complete installation in a temporary program folder on the platform
// doubles, and a window host that records which modal windows were opened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo::test {

class ScriptedWindowHost : public WindowHost {
 public:
  bool ShowInstaller() override {
    calls.push_back("installer");
    if (onInstaller) onInstaller();
    return installerCompletes;
  }
  void ShowConfigurator() override {
    calls.push_back("configurator");
    if (onConfigurator) onConfigurator();
  }
  void ShowSplash() override { calls.push_back("splash"); }
  void ShowAbout(const std::string& okCaption) override {
    calls.push_back("about " + okCaption);
    if (onAbout) onAbout();
  }
  void ShowManager(int fileChoice) override {
    calls.push_back("manager " + std::to_string(fileChoice));
    if (onManager) onManager();
  }

  std::vector<std::string> calls;
  bool installerCompletes = true;
  std::function<void()> onInstaller;
  std::function<void()> onConfigurator;
  std::function<void()> onAbout;
  std::function<void()> onManager;
};

class Startup : public ::testing::Test {
 protected:
  // Today is 15/06/2000 (FakeClock).
  static constexpr const char* kToday = "15/06/2000";

  // Settings as a complete installation leaves them, with the program folder in a temp folder;
  // `skip` names one value to leave out. The common file holds a banner, so that every start
  // has a line to show.
  static constexpr const char* kBanner = "B ; benvenuto ; F ; 01/01/2000 ; 0\r\n";
  void Install(const std::string& skip = "", const std::string& commonFile = kBanner) {
    const char* const values[][2] = {
        {"AutoErase", "1"},      {"BackColor", "3511023"}, {"ForeColor", "0"},
        {"Language", "Default"}, {"LastDate", ""},         {"LastStart", ""},
        {"Playboolean", "0"},    {"Playsound", ""},        {"MultiUser", "1"},
        {"NotifySaturday", "0"}, {"NomeCfg", "Tarvo.cfg"}, {"NomeTarvoEXE", "tarvo2000"},
        {"ShowSplash", "0"},     {"Build", "0016"},
    };
    for (const auto& v : values) {
      if (v[0] != skip) Set(v[0], v[1]);
    }
    Set("TarvoPath", dir.Path());
    p.registry.WriteValue(SystemControlKey(), "Current User", "Anna");
    dir.Write("Tarvo.cfg", commonFile);
    dir.Write("tarvo2000", "");
  }
  static const char* SystemControlKey() { return "System\\CurrentControlSet\\Control"; }

  void Set(const std::string& name, const std::string& text) {
    p.registry.WriteValue(ProgramKey, name, text);
  }
  std::string Get(const std::string& name) const {
    return ReadSetting(p.registry, ProgramKey, name);
  }

  TarvoProgram& Program(std::vector<std::string> arguments = {}) {
    program_ = std::make_unique<TarvoProgram>(p.platform, windows, std::move(arguments));
    return *program_;
  }

  TestPlatform p;
  TempFolder dir;
  ScriptedWindowHost windows;

 private:
  std::unique_ptr<TarvoProgram> program_;
};

}  // namespace tarvo::test
