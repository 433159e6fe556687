#pragma once
// Stands in for the window side until it is needed: every call first loads the module.
#include <optional>
#include <string>

#include "app/WindowHost.h"
#include "launcher/Frontend.h"
#include "platform/Services.h"

namespace tarvo {

class LazyFrontend : public Dialogs, public Sound, public Shell, public WindowHost {
 public:
  LazyFrontend(int& argc, char** argv, std::string registryFile);
  ~LazyFrontend() override;
  LazyFrontend(const LazyFrontend&) = delete;
  LazyFrontend& operator=(const LazyFrontend&) = delete;

  bool Loaded() const { return frontend_ != nullptr; }
  // Loads the module when needed; exits with code 2 and a line on standard error when the module
  // cannot be loaded, as nothing can be shown without it.
  Frontend& Get();

  void ShowWarning(const std::string& text) override { Get().dialogs().ShowWarning(text); }
  bool AskConfirmation(const std::string& text) override {
    return Get().dialogs().AskConfirmation(text);
  }
  void ShowMessage(const std::string& text) override { Get().dialogs().ShowMessage(text); }
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& startFolder) override {
    return Get().dialogs().ChooseOpenFile(filter, startFolder);
  }
  std::optional<std::string> ChooseFolder(const std::string& caption,
                                          const std::string& root) override {
    return Get().dialogs().ChooseFolder(caption, root);
  }
  void PlayWave(const std::string& path) override { Get().sound().PlayWave(path); }
  bool Open(const std::string& target) override { return Get().shell().Open(target); }
  bool ShowInstaller() override { return Get().windows().ShowInstaller(); }
  void ShowConfigurator() override { Get().windows().ShowConfigurator(); }
  void ShowSplash() override { Get().windows().ShowSplash(); }
  void ShowAbout(const std::string& okCaption) override {
    Get().windows().ShowAbout(okCaption);
  }
  void ShowManager(int fileChoice) override { Get().windows().ShowManager(fileChoice); }

 private:
  int& argc_;
  char** argv_;
  std::string registryFile_;
  void* module_ = nullptr;
  Frontend* frontend_ = nullptr;
  void (*destroy_)(Frontend*) = nullptr;
};

// Where the module is looked for: beside the executable, then in ../lib/tarvo2000/.
std::string FrontendModulePath(const std::string& executablePath);

}  // namespace tarvo
