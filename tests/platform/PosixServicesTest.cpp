/*
 * Tests the POSIX services. Programs started through PosixPrograms get their argument as one word
 * with no shell in between, and a missing or empty program fails silently. The date separator is
 * taken from a strftime-style format. The system clock gives today's local day number, and the
 * system info reports this platform's path delimiter and program file name.
 */
#include "platform/posix/PosixServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/Dates.h"
#include "settings/ExternalPrograms.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// The started program runs on its own; wait (boundedly) for the file it makes.
bool AppearsWithin(const fs::path& file, std::chrono::seconds limit) {
  // Polls every 20 milliseconds until the limit, then checks once more, so a file made at the last
  // moment still counts.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return fs::exists(file);
}

// Changes the working folder for its lifetime and restores the previous one, so a relative file
// made by a started program lands in the temporary folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : old_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(old_); }

 private:
  fs::path old_;
};

TEST(PosixPrograms, ArgumentsNeverPassThroughAShell) {
  test::TempFolder dir;
  const InFolder here(dir.Path());
  PosixPrograms programs;
  // touch runs in the temporary folder, so if a shell had read this argument it would have made X,
  // Y or Z there.
  RunCommand(programs, "touch", "Y; touch X $(touch Z)");
  // The whole argument is one file name; no command inside it ran.
  ASSERT_TRUE(AppearsWithin(dir.File("Y; touch X $(touch Z)"), std::chrono::seconds(20)));
  EXPECT_FALSE(fs::exists(dir.File("Y")));
  EXPECT_FALSE(fs::exists(dir.File("X")));
  EXPECT_FALSE(fs::exists(dir.File("Z")));
}

TEST(PosixPrograms, APathWithBlanksAfterTheProgramStaysOneArgument) {
  test::TempFolder dir;
  fs::create_directory(dir.File("Tarvo 2000"));
  PosixPrograms programs;
  RunCommand(programs, "touch", dir.File("Tarvo 2000/Tarvo.cfg"));
  EXPECT_TRUE(AppearsWithin(dir.File("Tarvo 2000/Tarvo.cfg"), std::chrono::seconds(20)));
}

TEST(PosixPrograms, MissingProgramsFailSilently) {
  PosixPrograms programs;
  RunCommand(programs, "Notepad.exe", "/tmp/nothing.cfg");
  RunCommand(programs, "", "ignored");
  // None of these may throw or crash; the test only needs to reach its end.
  programs.Start("", {});
  SUCCEED();
}

TEST(DateSeparator, FirstCharacterOutsideAConversion) {
  struct Case {
    const char* format;
    char separator;
  };
  // The separator is the first character that is not part of a %-conversion, modifiers such as E
  // and O included. Conversions are not expanded, so %F alone gives the default '/', as does an
  // empty format.
  const Case cases[] = {
      {"%d/%m/%Y", '/'}, {"%d.%m.%Y", '.'}, {"%Y-%m-%d", '-'}, {"%m/%d/%y", '/'},
      {"%Ey.%Om", '.'},  {"%F", '/'},       {"", '/'},         {"%d\xC2\xB7%m", '\xB7'},
  };
  for (const Case& c : cases) EXPECT_EQ(DateSeparatorOfFormat(c.format), c.separator) << c.format;
}

TEST(SystemClock, TodayIsTheLocalDate) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  const int expected = DayNumberFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const int today = SystemClock().Today();
  // Around midnight the two readings may fall on neighbouring days.
  EXPECT_LE(std::abs(today - expected), 1);
}

TEST(ThisSystemInfo, DescribesThisDesktop) {
  const SystemInfo info = ThisSystemInfo();
  EXPECT_EQ(info.pathDelimiter, '/');
  EXPECT_EQ(info.programFileName, "tarvo2000");
}

}  // namespace
}  // namespace tarvo
