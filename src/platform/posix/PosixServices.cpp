#include "platform/posix/PosixServices.h"

#include <langinfo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <ctime>
#include <thread>

#include "i18n/Cp1252.h"
#include "platform/Dates.h"
#include "platform/posix/PosixFileSystem.h"

extern char** environ;

namespace tarvo {

int SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return DayNumberFromDate(1970, 1, 1);
  return DayNumberFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void PosixPrograms::Start(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return;
  std::vector<std::string> words;
  words.reserve(arguments.size() + 1);
  words.push_back(SystemPath(program));
  for (const std::string& a : arguments) words.push_back(SystemPath(a));
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // The new program starts with an empty signal mask and default handlers, whatever the toolkit
  // set up in this process.
  posix_spawnattr_t attr;
  if (::posix_spawnattr_init(&attr) != 0) return;
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &defaults);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  if (error != 0) return;
  // Nobody waits for the program; this thread only collects its exit status.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

char DateSeparatorOfFormat(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%') {
      // Skip the conversion with its flags, width and E/O modifiers.
      ++i;
      while (i < format.size() &&
             std::string_view("_-0^#EO123456789").find(format[i]) != std::string_view::npos) {
        ++i;
      }
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x80) return c;
    // A separator outside ASCII: the Windows-1252 byte of its character, when it has one.
    std::size_t length = 1;
    while (i + length < format.size() &&
           (static_cast<unsigned char>(format[i + length]) & 0xC0) == 0x80) {
      ++length;
    }
    const std::string byte = Utf8ToCp1252(format.substr(i, length));
    return byte.size() == 1 && byte != "?" ? byte[0] : '/';
  }
  return '/';
}

char LocaleDateSeparator() {
  std::setlocale(LC_TIME, "");
  const char* format = ::nl_langinfo(D_FMT);
  return DateSeparatorOfFormat(format != nullptr ? format : "");
}

SystemInfo ThisSystemInfo() {
  SystemInfo info;
  info.pathDelimiter = '/';
  info.programFileName = "tarvo2000";
  info.dateSeparator = LocaleDateSeparator();
  return info;
}

}  // namespace tarvo
