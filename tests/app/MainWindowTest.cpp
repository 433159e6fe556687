// The handlers of the main window after the start-up sequence.
#include "StartupFixture.h"
#include "platform/Errors.h"

namespace tarvo {
namespace {

using Lines = std::vector<std::string>;

class MainWindow : public test::Startup {
 protected:
  // An automatic start on 15/06/2000 whose window has been shown.
  TarvoProgram& Shown(const std::string& commonFile = kBanner) {
    Install("", commonFile);
    TarvoProgram& program = Program({"/1"});
    EXPECT_FALSE(program.FormCreate().end);
    EXPECT_FALSE(program.FormShow().end);
    return program;
  }
};

TEST_F(MainWindow, ARefreshReloadsTheFilesAndNeverEndsTheProgramOnceShown) {
  TarvoProgram& program = Shown();
  ASSERT_EQ(program.State().messageLines, Lines{"benvenuto"});
  Set("Playboolean", "1");
  dir.Write("Tarvo.cfg", "B ; ciao ; F ; 01/01/2000 ; 0\r\n");
  EXPECT_FALSE(program.Aggiorna1Click().end);
  EXPECT_EQ(program.State().messageLines, Lines{"ciao"});
  EXPECT_TRUE(p.sound.played.empty());  // a refresh never plays the start-up sound

  // Nothing to show under an automatic start: the box is emptied and the program goes on.
  dir.Write("Tarvo.cfg", "");
  const Outcome o = program.Aggiorna1Click();
  EXPECT_FALSE(o.end);
  EXPECT_EQ(program.State().messageLines, Lines{});
  EXPECT_TRUE(program.Lists().AllReminders.empty());
}

// Nine lines no longer fit in the box: it gets its scroll bar, and loses it with fewer lines.
TEST_F(MainWindow, TheScrollBarFollowsTheLinesShown) {
  std::string nine;
  for (int i = 1; i <= 9; ++i)
    nine += "B ; riga " + std::to_string(i) + " ; F ; 01/01/2000 ; 0\r\n";
  TarvoProgram& program = Shown(nine);
  EXPECT_EQ(program.State().messageLines.size(), 9u);
  EXPECT_TRUE(program.State().messageScrollBar);
  dir.Write("Tarvo.cfg", kBanner);
  EXPECT_FALSE(program.Aggiorna1Click().end);
  EXPECT_FALSE(program.State().messageScrollBar);
}

TEST_F(MainWindow, TheConfiguratorIsFollowedByTheWholeSequenceWhichNeverEndsTheProgram) {
  TarvoProgram& program = Shown();
  // The configurator empties the file, the day counts as dismissed and the colour changes.
  windows.onConfigurator = [this] {
    dir.Write("Tarvo.cfg", "");
    Set("LastDate", kToday);
    Set("LastStart", "10/06/2000");
    Set("BackColor", "255");
  };
  const Outcome o = program.Configura1Click();
  EXPECT_FALSE(o.end);
  EXPECT_EQ(windows.calls, Lines{"configurator"});
  EXPECT_EQ(Get("LastStart"), kToday);
  EXPECT_EQ(program.DaysSinceLastStart(), 5);
  EXPECT_EQ(program.State().backColor, 255);
  EXPECT_EQ(program.State().messageLines, Lines{});
  EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(MainWindow, TheManagerOpensBetweenTwoRefreshes) {
  for (const int choice : {0, 1}) {
    SCOPED_TRACE(choice);
    windows.calls.clear();
    TarvoProgram& program = Shown();
    // Changed on disk since the last refresh: the manager must see it.
    dir.Write("Tarvo.cfg", "B ; prima ; F ; 01/01/2000 ; 0\r\n");
    Lines linesInManager;
    windows.onManager = [&] {
      linesInManager = program.State().messageLines;
      dir.Write("Tarvo.cfg", "B ; dopo ; F ; 01/01/2000 ; 0\r\n");
    };
    const Outcome o = choice == 0 ? program.ComuniClick() : program.PersonaliClick();
    EXPECT_FALSE(o.end);
    EXPECT_EQ(windows.calls, Lines{"manager " + std::to_string(choice)});
    EXPECT_EQ(linesInManager, Lines{"prima"});
    EXPECT_EQ(program.State().messageLines, Lines{"dopo"});
  }
}

// Today is 15/06/2000; the lines of the month and the year in file order.
TEST_F(MainWindow, TheOverviewsFillTheMessageLines) {
  TarvoProgram& program = Shown(
      "C ; natale ; F ; 25/12/1999 ; 10\r\n"
      "C ; P ; F ; 20/06/1990 ; 10\r\n"
      "C ; Q ; F ; 10/06/1990 ; 10\r\n"
      "M ; R ; F ; 05/07/2000 ; 10\r\n"
      "M ; S ; F ; 11/07/2000 ; 10\r\n");
  ASSERT_EQ(program.State().messageLines, Lines{"Tra 5 giorni c'\xE8 P"});
  EXPECT_FALSE(program.Delmese1Click().end);
  EXPECT_EQ(program.State().messageLines, (Lines{"20/06/1990 (5 gg): P", "05/07/2000 (20 gg): R"}));
  EXPECT_FALSE(program.Dellanno1Click().end);
  EXPECT_EQ(program.State().messageLines,
            (Lines{"25/12/1999 (193 gg): natale", "20/06/1990 (5 gg): P", "05/07/2000 (20 gg): R",
                   "11/07/2000 (26 gg): S"}));
  EXPECT_FALSE(program.Aggiorna1Click().end);
  EXPECT_EQ(program.State().messageLines, Lines{"Tra 5 giorni c'\xE8 P"});
}

TEST_F(MainWindow, TheEditorCommandsOpenTheFilesWithTheDesktop) {
  TarvoProgram& program = Shown();
  EXPECT_FALSE(program.NotepadTarvocfgClick().end);
  EXPECT_FALSE(program.NotepadUserCfgClick().end);
  EXPECT_EQ(p.shell.opened, (Lines{dir.File("Tarvo.cfg"), dir.File("Anna.cfg")}));
  EXPECT_TRUE(p.programs.started.empty());  // no command line, no shell
}

TEST_F(MainWindow, HelpOpensTheAboutBox) {
  TarvoProgram& program = Shown();
  EXPECT_FALSE(program.helpClick().end);
  EXPECT_EQ(windows.calls, Lines{"about &Ok"});
}

// An error raised inside a handler is shown and the window stays open.
TEST_F(MainWindow, AnErrorInAHandlerIsShownAndTheWindowStays) {
  TarvoProgram& program = Shown();
  windows.onAbout = [] { throw TarvoError("guasto"); };
  windows.onManager = [] { throw TarvoError("rotto"); };
  EXPECT_FALSE(program.helpClick().end);
  EXPECT_FALSE(program.ComuniClick().end);
  EXPECT_EQ(p.dialogs.messages, (Lines{"guasto", "rotto"}));
}

}  // namespace
}  // namespace tarvo
