/*
 * Checks that RunCommand hands the program and its argument to the starter as separate words, with
 * no splitting or quoting, and that it starts nothing for an empty program name.
 */
#include "settings/ExternalPrograms.h"

#include <gtest/gtest.h>

#include "support/Doubles.h"

namespace tarvo {
namespace {

TEST(RunCommand, ProgramAndArgumentGoToTheStarterAsSeparateWords) {
  struct Case {
    const char* program;
    const char* argument;
    std::vector<std::string> arguments;  // what the starter receives
  };
  // A path with blanks stays one word, an empty argument yields no argument at all, and shell
  // syntax passes through unchanged.
  const std::vector<Case> cases = {
      {"Notepad.exe", "/home/anna/Tarvo 2000/Tarvo.cfg", {"/home/anna/Tarvo 2000/Tarvo.cfg"}},
      {"/opt/lettore foto", "", {}},
      {"mousepad", "a; rm -rf ~ $(x) \"q\"", {"a; rm -rf ~ $(x) \"q\""}},
  };
  for (const Case& c : cases) {
    // A fresh recording starter per case, so started holds only this case's call.
    test::RecordingPrograms programs;
    RunCommand(programs, c.program, c.argument);
    ASSERT_EQ(programs.started.size(), 1u) << c.program;
    EXPECT_EQ(programs.started[0].program, c.program);
    EXPECT_EQ(programs.started[0].arguments, c.arguments) << c.program;
  }
}

TEST(RunCommand, AnEmptyProgramStartsNothing) {
  test::RecordingPrograms programs;
  RunCommand(programs, "", "/tmp/Tarvo.cfg");
  EXPECT_TRUE(programs.started.empty());
}

}  // namespace
}  // namespace tarvo
