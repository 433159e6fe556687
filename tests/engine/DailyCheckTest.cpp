/*
 * Drives RunDailyCheck and ShowOverview through a fixture that parses reminder lines into the
 * common list, writes switches into a test registry, and records what was shown, played, opened or
 * started in a MessageBoxView and the platform doubles. Each test sets the run's day and the gap
 * since the previous start, loads lines, calls Check or ShowOverview, and then compares the box
 * lines, the result's exit code and startup-sound flag, and the doubles. Two tables cover the
 * Saturday line and the startup sound. DailyCheckOfFiles goes through LoadAllReminders and a real
 * common file in a temporary folder instead of parsing lines directly.
 */
#include "engine/DailyCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Overview.h"
#include "i18n/Dictionary.h"
#include "platform/Dates.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "store/ReminderLine.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

using Lines = std::vector<std::string>;

int Day(int y, int m, int d) {
  return DayNumberFromDate(y, m, d);
}

// A birthday on 25 December with 10 days of notice. It is 193 days away from 15 June 2000, so on
// the fixture's default day it is not shown.
const char kNatale[] = "C ; natale ; F ; 25/12/1999 ; 10";
// 15 and 17 June 2000 are a Thursday and a Saturday. The fixture starts on the Thursday, and the
// Saturday cases switch to the other day.
const int kThursday = Day(2000, 6, 15);
const int kSaturday = Day(2000, 6, 17);

// The reminder lists as loaded from the given lines of the common file, the default texts, and
// the doubles that record what was played and opened.
class DailyCheck : public testing::Test {
 protected:
  DailyCheck() { LoadDefaultTexts(dictionary); }

  // Each line is parsed with today's date and the platform's date separator, and a line that does
  // not parse stops the test. The common list is never cleared, so repeated calls add up. The
  // pointer list is rebuilt from the whole common list after every call.
  void Load(const Lines& lines) {
    for (const std::string& line : lines) {
      tmem record;
      const DateContext context{run.today, tp.platform.system.dateSeparator};
      ASSERT_EQ(ParseReminderLine(line, record, context), kLineGood) << line;
      AddReminderCopy(lists.CommonReminders, std::move(record));
    }
    lists.AllReminders.clear();
    for (tmem& r : lists.CommonReminders) lists.AllReminders.push_back(&r);
  }

  // The check reads switches such as NotifySaturday and Playboolean from this registry double, so
  // they must be set before Check.
  void Set(const char* name, const char* value) {
    WriteSetting(tp.registry, ProgramKey, name, value);
  }

  DailyCheckResult Check() { return RunDailyCheck(tp.platform, dictionary, lists, run, box); }

  test::TestPlatform tp;
  Dictionary dictionary;
  ReminderLists lists;
  // The values are today, the days since the previous start, and the two flags the tests use as
  // automaticStart and windowShown. Both flags off is a manual start with no gap.
  DailyCheckRun run{kThursday, 0, false, false};
  MessageBoxView box;
};

struct NataleDay {
  int day;  // of December 2000
  int daysSinceLastStart;
  Lines lines;
};

// On the 15th there are 10 days left, within the notice, so the reminder shows; on the 14th there
// are 11, so it does not. On the 27th the date is 2 days past: a gap of 3 since the previous start
// reaches it and gives the catch-up line, while a gap of 1 does not.
TEST_F(DailyCheck, ChristmasFromTheNoticeToTheCatchUp) {
  const NataleDay days[] = {
      {14, 0, {}},
      {15, 0, {"Tra 10 giorni c'\xE8 natale"}},
      {20, 0, {"Tra 5 giorni c'\xE8 natale"}},
      {22, 0, {"Tra 3 giorni c'\xE8 natale"}},
      {23, 0, {"Dopodomani c'\xE8 natale"}},
      {24, 0, {"DOMANI c'\xE8 natale"}},
      {25, 0, {"OGGI c'\xE8 natale"}},
      {27, 3, {"Il 25/12/1999 c'era natale"}},  // previous start on the 24th
      {27, 1, {}},                              // previous start on the 26th
  };
  Load({kNatale});
  for (const NataleDay& d : days) {
    run.today = Day(2000, 12, d.day);
    run.daysSinceLastStart = d.daysSinceLastStart;
    // Cleared so that lines from the previous day do not carry into this day's comparison.
    lists.MessageList.clear();
    Check();
    EXPECT_EQ(box.lines, d.lines) << d.day << " December";
  }
}

TEST_F(DailyCheck, CatchUpLineShowsTheStoredDateWithTheLocaleSeparator) {
  // The separator is set before Load, so the stored date parses with dots. The catch-up line
  // writes it back zero-padded with the same separator. 13 June is 3 days before 16 June, and the
  // gap of 5 covers it.
  tp.platform.system.dateSeparator = '.';
  run = {Day(2000, 6, 16), 5, false, false};
  Load({"M ; dentista ; F ; 13.6.2000 ; 0"});
  Check();
  EXPECT_EQ(box.lines, Lines{"Il 13.06.2000 c'era dentista"});
}

TEST_F(DailyCheck, BannerShowsItsPhraseAloneEveryDay) {
  // The text after @ is an attachment name and stays out of the shown line. A banner dated in the
  // past shows on every day of the loop.
  Load({"B ; buongiorno @musica.mp3 ; F ; 01/01/2000 ; 0"});
  for (int t = kThursday; t < kThursday + 3; ++t) {
    run.today = t;
    lists.MessageList.clear();
    Check();
    EXPECT_EQ(box.lines, Lines{"buongiorno"});
  }
}

// The wizard's own example: the wave file plays, the list opens in its application, and the line
// holds the phrase without the names.
TEST_F(DailyCheck, AttachmentsArePlayedOrOpened) {
  Load(
      {"C ; il mio compleanno @c:\\happybirthday.wav @c:\\documenti\\listaregali.txt ; F ; "
       "15/06/1970 ; 0"});
  // 15 June is the run's default day, so the 1970 birthday is due today and its attachments are
  // handled.
  Check();
  EXPECT_EQ(box.lines, Lines{"OGGI c'\xE8 il mio compleanno"});
  EXPECT_EQ(tp.sound.played, Lines{"c:\\happybirthday.wav"});
  EXPECT_EQ(tp.shell.opened, Lines{"c:\\documenti\\listaregali.txt"});
  EXPECT_TRUE(tp.programs.started.empty());
}

// The rows fix the rule: the name holds .wav anywhere, in any letter case, not only at the end. A
// bare wav, an underscore, a control byte or a space breaking the dot-and-letters does not count.
TEST(WaveNames, ContainDotWavInAnyLetterCase) {
  for (const char* name : {"a.wav", "A.WAV", "suono.Wav", "x.wAv.bak", ".wav"})
    EXPECT_TRUE(IsWaveName(name)) << name;
  for (const char* name : {"", "wav", "a.wa", "a.mp3", "a_wav", "a\x0Ewav", "a.w av"})
    EXPECT_FALSE(IsWaveName(name)) << name;
}

// Only attachments of shown reminders are handled. The reminder dated 20 June has 5 days left and
// no notice, so nascosto.wav never plays. Wave names go to the sound double and the rest go to the
// shell, each in their order on the line. A lone @ adds no attachment. With the shell answering
// false, nothing reaches the dialogs.
TEST_F(DailyCheck, AttachmentsOfAShownReminderOnlyInTheirOrder) {
  tp.shell.answer = false;  // cannot be opened: nothing is said
  Load({"C ; festa @uno.txt @DUE.WAV @tre.odt @quattro.wav ; F ; 15/06/1970 ; 0",
        "C ; domani @nascosto.wav ; F ; 20/06/1970 ; 0", "C ; finale @ ; F ; 15/06/1970 ; 0"});
  Check();
  EXPECT_EQ(tp.sound.played, (Lines{"DUE.WAV", "quattro.wav"}));
  EXPECT_EQ(tp.shell.opened, (Lines{"uno.txt", "tre.odt"}));
  EXPECT_TRUE(tp.dialogs.warnings.empty());
  EXPECT_TRUE(tp.dialogs.messages.empty());
  EXPECT_EQ(box.lines, (Lines{"OGGI c'\xE8 festa", "OGGI c'\xE8 finale"}));
}

// Nothing records what was already played, so a second check on the same day plays the wave again.
TEST_F(DailyCheck, ARefreshOpensTheAttachmentsAgain) {
  Load({"C ; festa @canzone.wav ; F ; 15/06/1970 ; 0"});
  Check();
  lists.MessageList.clear();
  Check();
  EXPECT_EQ(tp.sound.played, (Lines{"canzone.wav", "canzone.wav"}));
}

struct SaturdayCase {
  const char* name;
  int today;
  const char* notifySaturday;
  Lines reminders;
  int daysSinceLastStart;
  bool saturdayLine;
};

// Lets test output name a row by its name field instead of dumping the struct's bytes.
void PrintTo(const SaturdayCase& c, std::ostream* os) {
  *os << c.name;
}

class SaturdayLine : public DailyCheck, public testing::WithParamInterface<SaturdayCase> {};

// The Saturday line comes last and adds exactly one line to the one line per loaded reminder.
TEST_P(SaturdayLine, FollowsADueReminderWithoutWave) {
  const SaturdayCase& c = GetParam();
  run.today = c.today;
  run.daysSinceLastStart = c.daysSinceLastStart;
  Set("NotifySaturday", c.notifySaturday);
  Load(c.reminders);
  Check();
  ASSERT_FALSE(box.lines.empty());
  const std::string saturday = "Oggi \xE8 sabato: ultimo giorno per comprare un regalo";
  EXPECT_EQ(box.lines.back() == saturday, c.saturdayLine);
  EXPECT_EQ(box.lines.size(), c.reminders.size() + (c.saturdayLine ? 1 : 0));
}

// The line needs all of these: a Saturday, NotifySaturday exactly "1" (a trailing space turns it
// off), at least one reminder due today rather than only caught up, and no wave played. The 1990
// birthday on 20 June with notice 5 is 3 days away on the 17th, so it is due.
const SaturdayCase kSaturdayCases[] = {
    {"DueReminder", kSaturday, "1", {"C ; P ; F ; 20/06/1990 ; 5"}, 0, true},
    {"DueBanner", kSaturday, "1", {"B ; P ; F ; 01/01/2000 ; 0"}, 0, true},
    {"OnlyCatchUp", kSaturday, "1", {"M ; P ; F ; 16/06/2000 ; 0"}, 3, false},
    {"CatchUpAndDue",
     kSaturday,
     "1",
     {"M ; P ; F ; 16/06/2000 ; 0", "C ; Q ; F ; 17/06/1990 ; 0"},
     3,
     true},
    {"SwitchOff", kSaturday, "0", {"C ; P ; F ; 20/06/1990 ; 5"}, 0, false},
    {"SwitchNotExactlyOne", kSaturday, "1 ", {"C ; P ; F ; 20/06/1990 ; 5"}, 0, false},
    {"WavePlayed", kSaturday, "1", {"C ; P @a.wav ; F ; 20/06/1990 ; 5"}, 0, false},
    {"NotSaturday", Day(2000, 6, 16), "1", {"C ; P ; F ; 20/06/1990 ; 5"}, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, SaturdayLine, testing::ValuesIn(kSaturdayCases),
                         [](const testing::TestParamInfo<SaturdayCase>& info) {
                           return std::string(info.param.name);
                         });

struct SoundCase {
  const char* name;
  const char* playboolean;
  Lines reminders;
  bool sound;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}

class StartupSound : public DailyCheck, public testing::WithParamInterface<SoundCase> {};

// The flag is true only when Playboolean is "1", some line is shown, and no wave attachment was
// played; attachments of other kinds do not block it.
TEST_P(StartupSound, IsAskedForWhenShownWithoutWaveAndSwitchedOn) {
  const SoundCase& c = GetParam();
  Set("Playboolean", c.playboolean);
  Load(c.reminders);
  EXPECT_EQ(Check().playStartupSound, c.sound);
}

// In NothingShown, natale is 193 days away from the default day, so nothing is shown and no sound
// is asked for.
const SoundCase kSoundCases[] = {
    {"Shown", "1", {kNatale, "B ; P ; F ; 01/01/2000 ; 0"}, true},
    {"SwitchOff", "0", {"B ; P ; F ; 01/01/2000 ; 0"}, false},
    {"SwitchEmpty", "", {"B ; P ; F ; 01/01/2000 ; 0"}, false},
    {"NothingShown", "1", {kNatale}, false},
    {"NoReminders", "1", {}, false},
    {"WavePlayed", "1", {"B ; P ; F ; 01/01/2000 ; 0", "B ; Q @x.WAV ; F ; 01/01/2000 ; 0"}, false},
    {"OtherAttachment", "1", {"B ; P @lista.txt ; F ; 01/01/2000 ; 0"}, true},
};

INSTANTIATE_TEST_SUITE_P(Table, StartupSound, testing::ValuesIn(kSoundCases),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                           return std::string(info.param.name);
                         });

// With nothing due, an automatic start ends with code 3 and leaves the box untouched, as the
// single empty line shows.
TEST_F(DailyCheck, AutomaticStartWithNothingToShowEndsWithThree) {
  run.automaticStart = true;
  box.lines = {""};
  const DailyCheckResult r = Check();
  ASSERT_TRUE(r.exitCode.has_value());
  EXPECT_EQ(*r.exitCode, 3);
  EXPECT_EQ(box.lines, Lines{""});  // not filled
}

// A manual start never gets 3, and neither does an automatic start whose window is already shown.
// In both cases the old lines are removed from the box and no sound is asked for.
TEST_F(DailyCheck, NothingToShowKeepsAWindowInUse) {
  Load({kNatale});
  for (const bool automatic : {false, true}) {
    run.automaticStart = automatic;
    run.windowShown = automatic;  // manual: never 3; automatic: the window was shown already
    box.lines = {"left over"};
    const DailyCheckResult r = Check();
    EXPECT_FALSE(r.exitCode.has_value());
    EXPECT_FALSE(r.playStartupSound);
    EXPECT_TRUE(box.lines.empty());
  }
}

TEST_F(DailyCheck, AutomaticStartWithSomethingToShowGoesOn) {
  run.automaticStart = true;
  Load({"B ; P ; F ; 01/01/2000 ; 0"});
  EXPECT_FALSE(Check().exitCode.has_value());
  EXPECT_EQ(box.lines, Lines{"P"});
}

// Lines follow the order of AllReminders: the common banner, then the appointment 2 days from 15
// June (natale is not due), then the personal entry. The personal entry is parsed with a default
// DateContext, and its pointer is appended after Load.
TEST_F(DailyCheck, LinesComeInListOrderCommonThenPersonal) {
  Load({"B ; uno ; F ; 01/01/2000 ; 0", kNatale, "M ; due ; F ; 17/06/2000 ; 2"});
  tmem personal;
  ASSERT_EQ(ParseReminderLine("B ; tre ; F ; 01/01/2000 ; 0", personal, {}), kLineGood);
  AddReminderCopy(lists.PersonalReminders, std::move(personal));
  lists.AllReminders.push_back(&lists.PersonalReminders.back());
  Check();
  EXPECT_EQ(box.lines, (Lines{"uno", "Dopodomani c'\xE8 due", "tre"}));
}

// The morning road: the common file's line loaded by the store, checked on 20 December.
class DailyCheckOfFiles : public DailyCheck {
 protected:
  // Points the settings at the temporary folder and file name, sets the clock double to 20
  // December 2000, and makes the run an automatic start with a gap of 1, using the clock's day.
  DailyCheckOfFiles() {
    Set("TarvoPath", folder.Path().c_str());
    Set("NomeCfg", "Tarvo.cfg");
    Set("MultiUser", "0");
    Set("Playboolean", "1");
    tp.clock.Set(2000, 12, 20);
    run = {tp.clock.Today(), 1, true, false};
  }
  test::TempFolder folder;
};

// The line is loaded through the store from a CRLF-ended file. It is 5 days before Christmas,
// within the 10-day notice, and Playboolean is 1, so the sound is asked for.
TEST_F(DailyCheckOfFiles, BirthdayInTheCommonFile) {
  folder.Write("Tarvo.cfg", std::string(kNatale) + "\r\n");
  LoadAllReminders(tp.platform, lists);
  const DailyCheckResult r = Check();
  EXPECT_FALSE(r.exitCode.has_value());
  EXPECT_TRUE(r.playStartupSound);
  EXPECT_EQ(box.lines, Lines{"Tra 5 giorni c'\xE8 natale"});
}

// An empty file gives no reminders. The automatic start ends with 3, and the same lists checked
// manually give an empty box and no sound.
TEST_F(DailyCheckOfFiles, EmptyCommonFileEndsAnAutomaticStart) {
  folder.Write("Tarvo.cfg", "");
  LoadAllReminders(tp.platform, lists);
  EXPECT_EQ(Check().exitCode, 3);
  run.automaticStart = false;
  const DailyCheckResult manual = Check();
  EXPECT_FALSE(manual.exitCode.has_value());
  EXPECT_FALSE(manual.playStartupSound);
  EXPECT_TRUE(box.lines.empty());
}

// With these sizes nine lines fit, and the rows switch the scroll bar on from nine lines. Each
// fill replaces the box's old lines with the list.
TEST(MessageBox, ScrollBarFromTheLinesThatFit) {
  EXPECT_EQ(LinesThatFit(153, 13), 9);
  struct Row {
    std::size_t lines;
    bool scrollBar;
  };
  for (const Row row : {Row{0, false}, Row{8, false}, Row{9, true}, Row{10, true}}) {
    MessageBoxView box;
    box.lines = {"old"};
    const Lines list(row.lines, "x");
    FillMessageBox(list, box);
    EXPECT_EQ(box.scrollBar, row.scrollBar) << row.lines;
    EXPECT_EQ(box.lines, list);
  }
  EXPECT_EQ(LinesThatFit(153, 0), 0);  // no division by zero
}

// Eight banners plus the Saturday line make nine lines, which switches the scroll bar on.
TEST_F(DailyCheck, EightRemindersAndTheSaturdayLineScroll) {
  run.today = kSaturday;
  Set("NotifySaturday", "1");
  Load(Lines(8, "B ; P ; F ; 01/01/2000 ; 0"));
  Check();
  EXPECT_EQ(box.lines.size(), 9u);
  EXPECT_TRUE(box.scrollBar);
}

// The month and year overviews of 15 June 2000.
struct OverviewRow {
  const char* line;
  const char* month;  // empty: not listed
  const char* year;
};

// The rows add up in one common list because Load never clears it. On 15 June 2000, natale is 193
// days off and appears only in the year view, and the birthday of 10 June has passed. The 5 July
// appointment's notice begins on 25 June, so the month lists it. The 11 July appointment's notice
// begins on 1 July, so it is only in the year view.
TEST_F(DailyCheck, OverviewsOfMonthAndYear) {
  const OverviewRow rows[] = {
      {kNatale, "", "25/12/1999 (193 gg): natale"},
      {"C ; P ; F ; 20/06/1990 ; 10", "20/06/1990 (5 gg): P", "20/06/1990 (5 gg): P"},
      {"C ; P ; F ; 10/06/1990 ; 10", "", ""},
      {"M ; P ; F ; 05/07/2000 ; 10", "05/07/2000 (20 gg): P", "05/07/2000 (20 gg): P"},
      {"M ; P ; F ; 11/07/2000 ; 10", "", "11/07/2000 (26 gg): P"},
      {"M ; oggi @x.wav ; F ; 15/06/2000 ; 0", "15/06/2000 (0 gg): oggi",
       "15/06/2000 (0 gg): oggi"},
  };
  Lines month, year;
  for (const OverviewRow& row : rows) {
    Load({row.line});
    if (*row.month) month.push_back(row.month);
    if (*row.year) year.push_back(row.year);
  }
  // The month overview replaces MessageList with its own lines, dropping this entry.
  lists.MessageList = {"earlier"};
  ShowOverview(Period::Month, tp.platform, dictionary, lists, run, box);
  EXPECT_EQ(box.lines, month);
  EXPECT_EQ(lists.MessageList, month);
  ShowOverview(Period::Year, tp.platform, dictionary, lists, run, box);
  EXPECT_EQ(box.lines, year);
  EXPECT_FALSE(box.scrollBar);
  // Only shows: nothing played or opened.
  EXPECT_TRUE(tp.sound.played.empty());
  EXPECT_TRUE(tp.shell.opened.empty());
}

// A gap of 3 also brings a date 2 days past into the overview, shown with negative days.
TEST_F(DailyCheck, OverviewCatchesUpSinceThePreviousStart) {
  run.daysSinceLastStart = 3;
  Load({"M ; P ; F ; 13/06/2000 ; 0"});
  ShowOverview(Period::Month, tp.platform, dictionary, lists, run, box);
  EXPECT_EQ(box.lines, Lines{"13/06/2000 (-2 gg): P"});
}

// With no reminders the box is emptied and gets no scroll bar.
TEST_F(DailyCheck, OverviewOfNoRemindersIsEmpty) {
  box.lines = {""};
  ShowOverview(Period::Year, tp.platform, dictionary, lists, run, box);
  EXPECT_TRUE(box.lines.empty());
  EXPECT_FALSE(box.scrollBar);
}

}  // namespace
}  // namespace tarvo
