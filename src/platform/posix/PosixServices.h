#pragma once
// The system services of this desktop that need no window system: the clock, the program starter
// and the facts about this machine.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/Services.h"

namespace tarvo {

// Today's local date.
class SystemClock : public Clock {
 public:
  int Today() const override;
};

// Starts programs with posix_spawnp, never through a shell: the program and each argument reach the
// new process as they are. The child is reaped in the background; failures are silent.
class PosixPrograms : public Programs {
 public:
  void Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The separator of the locale's date format: the first character of nl_langinfo(D_FMT) that is not
// part of a conversion, '/' when there is none.
char DateSeparatorOfFormat(std::string_view dateFormat);
// Sets the C library's LC_TIME from the environment and reads the separator from its date format.
char LocaleDateSeparator();
// This machine: '/' between folders, the program file "tarvo2000", the locale's date separator.
SystemInfo ThisSystemInfo();

}  // namespace tarvo
