#pragma once
// The window side of the program, kept in a module of its own (tarvo2000-qt.so) that the program
// loads the first time it needs a window, a box or a sound. An automatic start that ends on a quiet
// or dismissed day thus never loads the window toolkit at all.
#include "app/WindowHost.h"
#include "platform/Services.h"

namespace tarvo {

class TarvoProgram;

class Frontend {
 public:
  virtual ~Frontend() = default;
  virtual Dialogs& dialogs() = 0;
  virtual Sound& sound() = 0;
  virtual Shell& shell() = 0;
  virtual WindowHost& windows() = 0;
  // Builds the main window on the program (whose FormCreate went on), shows it, runs its show
  // handler and the event loop; returns the program's exit code.
  virtual int RunMainWindow(TarvoProgram& program) = 0;
};

}  // namespace tarvo

// The module's one entry point. argc and argv must outlive the frontend; registryFile is the
// settings file shown in the installer's placeholder message.
extern "C" tarvo::Frontend* tarvo2000_create_frontend(int* argc, char** argv,
                                                      const char* registryFile);
// Called once every window is gone.
extern "C" void tarvo2000_destroy_frontend(tarvo::Frontend* frontend);

inline constexpr const char* kFrontendModuleName = "tarvo2000-qt.so";
