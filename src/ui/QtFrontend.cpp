// The window module's entry: the Qt backends and windows behind the launcher's Frontend.
#include <memory>
#include <string>

#include "launcher/Frontend.h"
#include "ui/QtApplication.h"
#include "ui/QtDialogs.h"
#include "ui/QtShell.h"
#include "ui/QtSound.h"
#include "ui/QtWindowHost.h"
#include "ui/tarvo2000unit.h"

namespace tarvo {
namespace {

class QtFrontend : public Frontend {
 public:
  // Members are built in declaration order, so dialogs_ and shell_ exist before windows_, which
  // keeps references to both; the command line is only stored here for the QApplication made
  // later.
  QtFrontend(int* argc, char** argv, std::string registryFile)
      : dialogs_(std::make_unique<QtDialogs>()),
        sound_(std::make_unique<QtSound>()),
        shell_(std::make_unique<QtShell>()),
        windows_(std::make_unique<QtWindowHost>(*dialogs_, *shell_, std::move(registryFile))) {
    KeepCommandLine(*argc, argv);
  }
  // windows_ goes first because it refers to shell_ and dialogs_; the application is released
  // last.
  ~QtFrontend() override {
    // Qt objects go before the application they belong to.
    windows_.reset();
    shell_.reset();
    sound_.reset();
    dialogs_.reset();
    ReleaseApplication();
  }

  Dialogs& dialogs() override { return *dialogs_; }
  Sound& sound() override { return *sound_; }
  Shell& shell() override { return *shell_; }
  WindowHost& windows() override { return *windows_; }
  int RunMainWindow(TarvoProgram& program) override {
    EnsureApplication();
    return ::RunMainWindow(program);
  }

 private:
  std::unique_ptr<QtDialogs> dialogs_;
  std::unique_ptr<QtSound> sound_;
  std::unique_ptr<QtShell> shell_;
  std::unique_ptr<QtWindowHost> windows_;
};

}  // namespace
}  // namespace tarvo

// C linkage and default visibility export the factory under its plain name; the matching destroy
// function deletes the frontend in this same module through Frontend's virtual destructor.
extern "C" __attribute__((visibility("default"))) tarvo::Frontend* tarvo2000_create_frontend(
    int* argc, char** argv, const char* registryFile) {
  return new tarvo::QtFrontend(argc, argv, registryFile);
}

extern "C" __attribute__((visibility("default"))) void tarvo2000_destroy_frontend(
    tarvo::Frontend* frontend) {
  delete frontend;
}
