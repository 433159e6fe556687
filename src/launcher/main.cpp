// The program's entry. It links no window toolkit: the start-up sequence runs first, and the Qt
// module is loaded only when a window, a box or a sound is needed. An automatic start that ends on
// a quiet or dismissed day (exit code 3 or 1) therefore costs little more than reading the files.
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"
#include "i18n/Cp1252.h"
#include "launcher/LazyFrontend.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixServices.h"

// Sanitized builds: the system's font and sound libraries keep caches they never free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpulse.so\nleak:libQt6\n";
}

int main(int argc, char** argv) {
  tarvo::PosixRegistry registry;
  tarvo::PosixFileSystem files;
  tarvo::SystemClock clock;
  tarvo::PosixPrograms programs;
  tarvo::LazyFrontend frontend(argc, argv, registry.FilePath());
  tarvo::Platform platform{registry, files,    clock,    frontend,
                           programs, frontend, frontend, tarvo::ThisSystemInfo()};

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(tarvo::Utf8ToCp1252(argv[i]));
  tarvo::TarvoProgram program(platform, frontend, std::move(arguments));

  const tarvo::Outcome created = program.FormCreate();
  if (created.end) return created.exitCode;
  return frontend.Get().RunMainWindow(program);
}
