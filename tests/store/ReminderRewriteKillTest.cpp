// The rewrite under automatic erasing, killed at random moments: the reminder file must always be
// the complete old or the complete new version, never missing, empty or partial.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include "settings/SettingsStore.h"
#include "store/ReminderLists.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

// Old: appointments of the past among birthdays. New: the same without the past appointments.
void BuildVersions(int lines, std::string& oldText, std::string& newText) {
  for (int i = 0; i < lines; ++i) {
    const bool expired = i % 5 == 0;
    const std::string line =
        expired ? "M ; riunione numero " + std::to_string(i) + " ; F ; 01/03/2000 ; 2"
                : "C ; compleanno di qualcuno " + std::to_string(i) + " ; F ; 25/12/1999 ; 10 ; 1";
    oldText += line + "\r\n";
    if (!expired) newText += line + "\r\n";
  }
}

// Puts the old version back (safely), then lets the load erase its appointments.
void RestoreAndLoad(test::TestPlatform& p, const std::string& path, const std::string& oldText) {
  std::unique_ptr<OutputFile> restore = p.files.CreateOutput(path);
  restore->Write(oldText);
  restore->Commit();
  ReminderList list;
  LoadReminderFile(p.platform, path, list);
}

[[noreturn]] void RunChild(test::TestPlatform& p, const std::string& path,
                           const std::string& oldText) {
  try {
    RestoreAndLoad(p, path, oldText);
  } catch (...) {
    ::_exit(2);
  }
  for (;;) ::pause();  // waits for the kill
}

TEST(ReminderRewrite, KillAtAnyMomentLeavesTheOldOrTheNewFile) {
  test::TempFolder folder;
  test::TestPlatform p;
  WriteSetting(p.registry, ProgramKey, "AutoErase", "1");
  const std::string path = folder.File("Tarvo.cfg");
  std::string oldText, newText;
  BuildVersions(10000, oldText, newText);
  folder.Write("Tarvo.cfg", oldText);

  // Kills spread over one whole restore and load, as long as it takes here, and as long again
  // after.
  const auto start = std::chrono::steady_clock::now();
  const pid_t timed = ::fork();
  ASSERT_GE(timed, 0);
  if (timed == 0) {
    RestoreAndLoad(p, path, oldText);
    ::_exit(0);
  }
  int timedStatus = 0;
  ASSERT_EQ(::waitpid(timed, &timedStatus, 0), timed);
  ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0);
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::mt19937 random(20001215);
  std::uniform_int_distribution<long long> pause(0, cycle.count() * 2);
  int sawOld = 0, sawNew = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunChild(p, path, oldText);
    ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed in round " << round;

    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "round " << round;
    const std::string now = folder.Read("Tarvo.cfg");
    ASSERT_TRUE(now == oldText || now == newText)
        << "round " << round << ": " << now.size() << " bytes";
    (now == oldText ? sawOld : sawNew)++;
    if (std::filesystem::exists(path + ".backup")) {
      ASSERT_EQ(folder.Read("Tarvo.cfg.backup"), oldText) << "round " << round;
    }
  }
  // Both versions were met, so the kills did land inside rewrites.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  std::cout << "old " << sawOld << ", new " << sawNew << ", cycle " << cycle.count() << " us\n";
}

}  // namespace
}  // namespace tarvo
