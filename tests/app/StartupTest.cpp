#include "StartupFixture.h"

namespace tarvo {
namespace {

using test::Startup;

const std::string kNewerVersion =
    "E' installata una versione pi\xF9 recente di Tarvo 2000.\n\r"
    "Impossibile eseguire questa versione.";
const std::string kNotConfigured =
    "Tarvo 2000 non \xE8 configurato correttamente.\n\r"
    "Si prega di riconfigurarlo.";

TEST_F(Startup, WithoutSettingsTheInstallerComesFirstAndItsCancelEndsWithZero) {
  windows.installerCompletes = false;
  const Outcome o = Program({"/1"}).FormCreate();
  EXPECT_TRUE(o.end);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"installer"});
  EXPECT_TRUE(p.dialogs.messages.empty());
  EXPECT_FALSE(SettingsKeyExists(p.registry, ProgramKey));  // no launch rule ran
}

TEST_F(Startup, BuildNumberDecidesBetweenInstallerAndNewerVersionMessage) {
  struct Case {
    const char* build;
    bool installer;
    bool newer;
  };
  const Case cases[] = {
      {"0015", true, false},  {"", true, false},    {"abc", true, false},  {"16x", true, false},
      {"0016", false, false}, {"16", false, false}, {"0017", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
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
  windows.onConfigurator = [this] { Set("NotifySaturday", "0"); };
  const Outcome o = Program().FormCreate();
  EXPECT_FALSE(o.end);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"installer", "configurator"}));
  EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kNotConfigured});
  EXPECT_EQ(Get("LastStart"), kToday);  // the sequence went on
}

TEST_F(Startup, IncompleteSettingsShowTheMessageThenTheConfiguratorAndGoOn) {
  Install();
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

// The whole sequence on fixed dates with one birthday in the common file.
TEST_F(Startup, TheDailyLinesOfAFullStart) {
  struct Case {
    int day;  // of December 2000
    const char* lastStart;
    std::vector<std::string> arguments;
    bool endsWithThree;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {20, "", {"/1"}, false, {"Tra 5 giorni c'\xE8 natale"}},
      {24, "23/12/2000", {"/1"}, false, {"DOMANI c'\xE8 natale"}},
      {27, "24/12/2000", {"/1"}, false, {"Il 25/12/1999 c'era natale"}},
      // Nothing to show: an automatic start ends and fills nothing, a manual one shows an empty
      // box.
      {27, "26/12/2000", {"/1"}, true, {""}},
      {27, "26/12/2000", {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + c.lastStart);
    p.clock.Set(2000, 12, c.day);
    Install("", "C ; natale ; F ; 25/12/1999 ; 10\r\n");
    Set("LastStart", c.lastStart);
    TarvoProgram& program = Program(c.arguments);
    const Outcome o = program.FormCreate();
    EXPECT_EQ(o.end, c.endsWithThree);
    EXPECT_EQ(o.exitCode, c.endsWithThree ? 3 : 0);
    EXPECT_EQ(program.State().messageLines, c.lines);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_TRUE(p.dialogs.warnings.empty());
  }
}

TEST_F(Startup, TheStartupSoundPlaysOnlyWhenAskedForAndSomethingWasShown) {
  struct Case {
    const char* playboolean;
    const char* commonFile;
    bool played;
  };
  const Case cases[] = {
      {"1", kBanner, true},
      {"0", kBanner, false},
      {"1 ", kBanner, false},
      {"1", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.playboolean) + " " + c.commonFile);
    p.sound.played.clear();
    Install("", c.commonFile);
    Set("Playboolean", c.playboolean);
    Set("Playsound", "/suoni/avvio.wav");
    EXPECT_FALSE(Program().FormCreate().end);
    EXPECT_EQ(p.sound.played,
              c.played ? std::vector<std::string>{"/suoni/avvio.wav"} : std::vector<std::string>{});
  }
}

TEST_F(Startup, AFailedDictionaryLoadIsReportedOnceAndTheLanguageReset) {
  Install();
  Set("Language", "Klingon.lng");
  TarvoProgram& first = Program();
  EXPECT_FALSE(first.FormCreate().end);
  EXPECT_EQ(p.dialogs.warnings.size(), 1u);
  EXPECT_EQ(Get("Language"), "Default");
  // The built-in texts dress the window and the sequence went on.
  EXPECT_EQ(first.State().button2Caption, "&Non ricordarmelo");
  EXPECT_EQ(first.State().messageLines, std::vector<std::string>{"benvenuto"});

  EXPECT_FALSE(Program().FormCreate().end);
  EXPECT_EQ(p.dialogs.warnings.size(), 1u);
}

// A colour that is not a number stops the sequence in step 6: texts and caption are set, the
// colours, the lists and the daily check are not; the window is still shown.
TEST_F(Startup, ABadColourEndsTheSequenceAtTheColours) {
  const char* const cases[][2] = {{"BackColor", "arancio"}, {"ForeColor", "12x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[1]);
    p.dialogs.messages.clear();
    p.sound.played.clear();
    Install();
    Set("Playboolean", "1");
    Set(c[0], c[1]);
    TarvoProgram& program = Program({"/1"});
    const Outcome o = program.FormCreate();
    EXPECT_FALSE(o.end);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"'" + std::string(c[1]) +
                                                           "' non \xE8 un valore intero valido"});
    EXPECT_EQ(program.State().caption, "Tarvo 2000    Oggi \xE8 Giovedi 15 Giugno 2000 (Anna)");
    EXPECT_EQ(program.State().backColor, MainWindowState().backColor);
    EXPECT_TRUE(program.Lists().AllReminders.empty());
    EXPECT_EQ(program.State().messageLines, std::vector<std::string>{""});
    EXPECT_TRUE(p.sound.played.empty());
  }
}

TEST_F(Startup, DismissButtonStoresTodayAndEndsTheProgram) {
  Install();
  TarvoProgram& program = Program({"/1"});
  ASSERT_FALSE(program.FormCreate().end);
  ASSERT_TRUE(program.State().button2Enabled);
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
  EXPECT_FALSE(program.FormShow().end);
  EXPECT_FALSE(program.FormShow().end);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"splash"});
}

}  // namespace
}  // namespace tarvo
