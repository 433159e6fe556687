#pragma once
// The modal windows the program logic opens. The Qt layer implements it; tests script it.
#include <string>

namespace tarvo {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The installer; false when it was cancelled.
  virtual bool ShowInstaller() = 0;
  virtual void ShowConfigurator() = 0;
  virtual void ShowSplash() = 0;
  // The about box, its button captioned okCaption.
  virtual void ShowAbout(const std::string& okCaption) = 0;
  // The reminder manager for the common (0) or the personal (1) file.
  virtual void ShowManager(int fileChoice) = 0;
};

}  // namespace tarvo
