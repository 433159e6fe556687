/*
 * Checks TarvoProgram's start-up sequence, FormCreate, against doubles of the registry, files and
 * dialogs, and against a window host that only records which modal windows were opened. Each test
 * writes a complete installation with Install and changes one setting or file. It then builds a
 * program with its command line through Program, runs FormCreate, and checks the Outcome, the
 * windows opened, the messages shown and the LastStart and LastDate values left behind. Taken
 * together, the cases show the order of the sequence: first the installer or the build check, then
 * the not-configured message with the configurator, then the launch rules and the reminder files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tarvo2000unit.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

// The expected message texts are compared byte for byte, including the "\n\r" pair between the two
// sentences.
const std::string kNewerVersion =
    "E' installata una versione pi\xF9 recente di Tarvo 2000.\n\r"
    "Impossibile eseguire questa versione.";
const std::string kNotConfigured =
    "Tarvo 2000 non \xE8 configurato correttamente.\n\r"
    "Si prega di riconfigurarlo.";

// Records each window in calls in the order it was opened. The hooks run inside the call, so a
// test can change settings the way the real window would. The installer's result is whatever
// installerCompletes holds.
class ScriptedWindowHost : public WindowHost {
 public:
  bool ShowInstaller() override {
    calls.push_back("installer");
    if (onInstaller) onInstaller();
    return installerCompletes;
  }
  void ShowConfigurator() override {
    calls.push_back("configurator");
    if (onConfigurator) onConfigurator();
  }
  void ShowSplash() override { calls.push_back("splash"); }
  void ShowAbout() override { calls.push_back("about"); }
  void ShowManager(int fileChoice) override {
    calls.push_back("manager " + std::to_string(fileChoice));
  }

  std::vector<std::string> calls;
  bool installerCompletes = true;
  std::function<void()> onInstaller;
  std::function<void()> onConfigurator;
};

class Startup : public ::testing::Test {
 protected:
  // Today is 15/06/2000 (FakeClock).
  static constexpr const char* kToday = "15/06/2000";

  // Settings as a complete installation leaves them, with the program folder in a temp folder;
  // `skip` names one value to leave out.
  void Install(const std::string& skip = "") {
    const char* const values[][2] = {
        {"AutoErase", "1"},      {"BackColor", "3511023"}, {"ForeColor", "0"},
        {"Language", "Default"}, {"LastDate", ""},         {"LastStart", ""},
        {"Playboolean", "0"},    {"Playsound", ""},        {"MultiUser", "1"},
        {"NotifySaturday", "0"}, {"NomeCfg", "Tarvo.cfg"}, {"NomeTarvoEXE", "tarvo2000"},
        {"ShowSplash", "0"},     {"Build", "0016"},
    };
    for (const auto& v : values) {
      if (v[0] != skip) Set(v[0], v[1]);
    }
    Set("TarvoPath", dir.Path());
    p.registry.WriteValue(SystemControlKey(), "Current User", "Anna");
    // Both the common file and the program file named by NomeTarvoEXE are created empty, so that
    // the not-configured check finds both of them.
    dir.Write("Tarvo.cfg", "");
    dir.Write("tarvo2000", "");
  }
  static const char* SystemControlKey() { return "System\\CurrentControlSet\\Control"; }

  void Set(const std::string& name, const std::string& text) {
    p.registry.WriteValue(ProgramKey, name, text);
  }
  std::string Get(const std::string& name) const {
    return ReadSetting(p.registry, ProgramKey, name);
  }

  // Each call replaces the previous program, so a reference returned by an earlier call must not
  // be used after the next call.
  TarvoProgram& Program(std::vector<std::string> arguments = {}) {
    program_ = std::make_unique<TarvoProgram>(p.platform, windows, std::move(arguments));
    return *program_;
  }

  test::TestPlatform p;
  test::TempFolder dir;
  ScriptedWindowHost windows;

 private:
  std::unique_ptr<TarvoProgram> program_;
};

TEST_F(Startup, WithoutSettingsTheInstallerComesFirstAndItsCancelEndsWithZero) {
  windows.installerCompletes = false;
  const Outcome o = Program({"/1"}).FormCreate();
  EXPECT_TRUE(o.end);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"installer"});
  EXPECT_TRUE(p.dialogs.messages.empty());
  // The program key is still absent, which shows that nothing after the installer wrote LastStart.
  EXPECT_FALSE(SettingsKeyExists(p.registry, ProgramKey));  // no launch rule ran
}

TEST_F(Startup, BuildNumberDecidesBetweenInstallerAndNewerVersionMessage) {
  struct Case {
    const char* build;
    bool installer;
    bool newer;
  };
  // The build is compared as a number, so "16" counts as "0016". An empty, non-numeric or lower
  // build opens the installer, which here changes nothing and lets the sequence go on. A higher
  // build shows the newer-version message and ends with 0.
  const Case cases[] = {
      {"0015", true, false},  {"", true, false},    {"abc", true, false},  {"16x", true, false},
      {"0016", false, false}, {"16", false, false}, {"0017", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    // Each case starts from an empty registry and from a cleared record of messages and windows.
    p.registry = test::FakeRegistry();
    p.dialogs.messages.clear();
    windows.calls.clear();
    Install();
    Set("Build", c.build);
    const Outcome o = Program().FormCreate();
    EXPECT_EQ(windows.calls,
              c.installer ? std::vector<std::string>{"installer"} : std::vector<std::string>{});
    EXPECT_EQ(o.end, c.newer);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(p.dialogs.messages,
              c.newer ? std::vector<std::string>{kNewerVersion} : std::vector<std::string>{});
    // A newer build stops before the launch rules.
    EXPECT_EQ(Get("LastStart"), c.newer ? "" : kToday);
  }
}

TEST_F(Startup, TheBuildIsReadAgainAfterTheInstaller) {
  // The installer writes a newer build, and FormCreate reads the build again after the installer
  // returns, so the newer-version message follows.
  windows.onInstaller = [this] {
    Install();
    Set("Build", "0017");
  };
  const Outcome o = Program().FormCreate();
  EXPECT_TRUE(o.end);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kNewerVersion});
}

TEST_F(Startup, AnInstallationWithoutNotifySaturdayAsksForTheConfigurator) {
  // The installer writes every value but "NotifySaturday"; the configurator's save adds it.
  windows.onInstaller = [this] { Install("NotifySaturday"); };
  // Only the configurator's save adds the missing value. The not-configured message comes before
  // the configurator, and the sequence then continues.
  windows.onConfigurator = [this] { Set("NotifySaturday", "0"); };
  const Outcome o = Program().FormCreate();
  EXPECT_FALSE(o.end);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"installer", "configurator"}));
  EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kNotConfigured});
  EXPECT_EQ(Get("LastStart"), kToday);  // the sequence went on
}

TEST_F(Startup, IncompleteSettingsShowTheMessageThenTheConfiguratorAndGoOn) {
  Install();
  // Every setting is present but both files are deleted, so the installer is skipped and only the
  // configurator opens.
  p.files.DeleteFile(dir.File("Tarvo.cfg"));
  p.files.DeleteFile(dir.File("tarvo2000"));
  const Outcome o = Program().FormCreate();
  EXPECT_FALSE(o.end);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"configurator"});
  EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kNotConfigured});
  EXPECT_TRUE(p.files.FileExists(dir.File("Tarvo.cfg")));  // recreated by step 3
}

TEST_F(Startup, LaunchRulesFollowTheFirstArgumentOnly) {
  struct Case {
    std::vector<std::string> arguments;
    const char* lastDate;
    bool ends;
    bool button2;
    const char* lastDateAfter;
  };
  // Only an exact "/1" as the first argument is an automatic start. With LastDate already today,
  // it ends with 1; otherwise it goes on with Button2 enabled and keeps LastDate. Every other
  // command line leaves Button2 disabled and empties LastDate. For example, {"x", "/1"} with
  // LastDate today goes on and leaves LastDate as "".
  const Case cases[] = {
      {{"/1"}, kToday, true, true, kToday},
      {{"/1"}, "", false, true, ""},
      {{"/1"}, "14/06/2000", false, true, "14/06/2000"},
      {{}, kToday, false, false, ""},
      {{"/2"}, kToday, false, false, ""},
      {{"/1 "}, kToday, false, false, ""},
      {{"x", "/1"}, kToday, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments) + " " + c.lastDate);
    Install();
    Set("LastStart", "14/06/2000");
    Set("LastDate", c.lastDate);
    TarvoProgram& program = Program(c.arguments);
    const Outcome o = program.FormCreate();
    EXPECT_EQ(o.end, c.ends);
    if (c.ends) {
      EXPECT_EQ(o.exitCode, 1);
    } else {
      EXPECT_EQ(program.State().button2Enabled, c.button2);
    }
    EXPECT_EQ(Get("LastStart"), kToday);  // also on the start that ends with 1
    EXPECT_EQ(Get("LastDate"), c.lastDateAfter);
    EXPECT_TRUE(p.dialogs.messages.empty());
  }
}

TEST_F(Startup, DaysSinceLastStartCountsFromThePreviousStart) {
  struct Case {
    const char* lastStart;
    int days;
  };
  // The count is today minus the stored previous start: 12/06/2000 gives 3, an empty value gives
  // 0, a later date gives a negative count, and 15/06/1999 gives 366 because 29/02/2000 lies in
  // between.
  const Case cases[] = {
      {"12/06/2000", 3}, {"", 0}, {"15/06/2000", 0}, {"20/06/2000", -5}, {"15/06/1999", 366},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastStart);
    Install();
    Set("LastStart", c.lastStart);
    TarvoProgram& program = Program();
    EXPECT_FALSE(program.FormCreate().end);
    EXPECT_EQ(program.DaysSinceLastStart(), c.days);
  }
}

TEST_F(Startup, AnUnreadableLastStartEndsTheSequenceWithItsMessage) {
  Install();
  // With "xx" the message comes from reading the date and the count stays 0, yet LastStart still
  // ends up as today.
  Set("LastStart", "xx");
  TarvoProgram& program = Program({"/1"});
  const Outcome o = program.FormCreate();
  EXPECT_FALSE(o.end);  // the window is still shown
  EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"'xx' non \xE8 una data valida"});
  EXPECT_EQ(Get("LastStart"), kToday);
  EXPECT_EQ(program.DaysSinceLastStart(), 0);
  EXPECT_FALSE(p.files.FileExists(dir.File("Anna.cfg")));  // later steps skipped
}

TEST_F(Startup, DatesUseTheLocaleSeparator) {
  Install();
  // The separator comes from the system settings. It is used both to read LastStart and to write
  // LastStart and LastDate.
  p.platform.system.dateSeparator = '.';
  Set("LastStart", "13.06.2000");
  TarvoProgram& program = Program();
  EXPECT_FALSE(program.FormCreate().end);
  EXPECT_EQ(program.DaysSinceLastStart(), 2);
  EXPECT_EQ(Get("LastStart"), "15.06.2000");
  program.Button2Click();
  EXPECT_EQ(Get("LastDate"), "15.06.2000");
}

TEST_F(Startup, MissingReminderFilesAreCreatedEmpty) {
  struct Case {
    const char* multiUser;
    bool personalCreated;
  };
  // The personal file, named after the current user, is created only when MultiUser is exactly
  // "1"; "1 " with a trailing space counts as off.
  const Case cases[] = {{"1", true}, {"0", false}, {"1 ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiUser);
    Install();
    Set("MultiUser", c.multiUser);
    p.files.DeleteFile(dir.File("Anna.cfg"));
    dir.Write("Tarvo.cfg", "");
    EXPECT_FALSE(Program().FormCreate().end);
    EXPECT_EQ(p.files.FileExists(dir.File("Anna.cfg")), c.personalCreated);
  }
  // A common file deleted between two starts comes back empty; an existing one is left alone.
  p.files.DeleteFile(dir.File("Tarvo.cfg"));
  dir.Write("Anna.cfg", "P ; x ; F ; 01/01/2000 ; 1\r\n");
  Set("MultiUser", "1");
  EXPECT_FALSE(Program().FormCreate().end);
  EXPECT_EQ(dir.Read("Tarvo.cfg"), "");
  EXPECT_EQ(dir.Read("Anna.cfg"), "P ; x ; F ; 01/01/2000 ; 1\r\n");
}

TEST_F(Startup, DismissButtonStoresTodayAndEndsTheProgram) {
  Install();
  TarvoProgram& program = Program({"/1"});
  ASSERT_FALSE(program.FormCreate().end);
  ASSERT_TRUE(program.State().button2Enabled);
  // Button2 stores today as LastDate, disables itself and ends with 0. The LastDate it leaves
  // behind is what makes the next "/1" start end with 1.
  const Outcome o = program.Button2Click();
  EXPECT_TRUE(o.end);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(Get("LastDate"), kToday);
  EXPECT_FALSE(program.State().button2Enabled);
  // The next automatic start that day ends at once.
  const Outcome again = Program({"/1"}).FormCreate();
  EXPECT_TRUE(again.end);
  EXPECT_EQ(again.exitCode, 1);
}

TEST_F(Startup, OkButtonEndsWithZero) {
  Install();
  TarvoProgram& program = Program();
  ASSERT_FALSE(program.FormCreate().end);
  const Outcome o = program.Button1Click();
  EXPECT_TRUE(o.end);
  EXPECT_EQ(o.exitCode, 0);
}

TEST_F(Startup, SplashIsOfferedOnceWhenTheSettingAsksForIt) {
  Install();
  Set("ShowSplash", "1");
  TarvoProgram& program = Program();
  ASSERT_FALSE(program.FormCreate().end);
  // FormShow may be called more than once; when ShowSplash is "1", only the first call opens the
  // splash.
  EXPECT_FALSE(program.FormShow().end);
  EXPECT_FALSE(program.FormShow().end);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"splash"});
}

}  // namespace
}  // namespace tarvo
