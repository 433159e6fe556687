#pragma once
// The modal windows the program logic asks for. Until the installer and the configurator windows
// exist, their places tell the user where the settings file is.
#include <string>

#include "app/WindowHost.h"
#include "platform/Services.h"

namespace tarvo {

class QtWindowHost : public WindowHost {
 public:
  // registryFile: the settings file (system path), named in the messages.
  QtWindowHost(Dialogs& dialogs, Shell& shell, std::string registryFile);
  bool ShowInstaller() override;
  void ShowConfigurator() override;
  void ShowSplash() override;
  void ShowAbout(const std::string& okCaption) override;
  void ShowManager(int fileChoice) override;

 private:
  Dialogs& dialogs_;
  Shell& shell_;
  std::string registryFile_;
};

}  // namespace tarvo
