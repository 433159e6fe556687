// The program's entry: builds the platform of this desktop, runs the creation of the main window's
// logic and, unless that already ended the program, shows the window and runs the event loop.
#include <QApplication>
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"
#include "i18n/Cp1252.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixServices.h"
#include "ui/QtApplication.h"
#include "ui/QtDialogs.h"
#include "ui/QtShell.h"
#include "ui/QtSound.h"
#include "ui/QtWindowHost.h"
#include "ui/tarvo2000unit.h"

// Sanitized builds: the system's font library keeps a cache it never frees.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

int Run(int argc, char** argv) {
  tarvo::PosixRegistry registry;
  tarvo::PosixFileSystem files;
  tarvo::SystemClock clock;
  tarvo::QtSound sound;
  tarvo::PosixPrograms programs;
  tarvo::QtShell shell;
  tarvo::QtDialogs dialogs;
  tarvo::Platform platform{registry, files, clock,   sound,
                           programs, shell, dialogs, tarvo::ThisSystemInfo()};
  tarvo::QtWindowHost windows(dialogs, registry.FilePath());

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(tarvo::Utf8ToCp1252(argv[i]));
  tarvo::TarvoProgram program(platform, windows, std::move(arguments));

  // No QApplication is made before this point: an automatic start that ends here (exit code 1 or
  // 3) needs no window system. Boxes shown on the way make it themselves.
  const tarvo::Outcome created = program.FormCreate();
  if (created.end) return created.exitCode;

  tarvo::EnsureApplication();
  TTarvo2000vx window(program);
  window.show();
  const tarvo::Outcome shown = program.FormShow();
  if (shown.end) return shown.exitCode;
  window.Render();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::KeepCommandLine(argc, argv);
  const int code = Run(argc, argv);
  tarvo::ReleaseApplication();
  return code;
}
