/*
 * Tests reading reminder files into ReminderList and ReminderLists, using a real temporary folder
 * and doubles for the registry, clock and dialogs. LoadReminderFile parses each line, records in
 * order one warning for each defective line, and keeps the good lines as records. When the
 * AutoErase setting is exactly "1", it also rewrites the file without empty lines and without past
 * 'M' appointments. The new text goes through ".new", and the old text is saved as ".backup" only
 * when something was dropped. LoadAllReminders reads the common file and, when MultiUser is "1",
 * the current user's file, and AllReminders points into both lists in that order.
 */
#include "store/ReminderLists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Errors.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "store/ErrorReports.h"
#include "store/ReminderLine.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

// Today is 15/06/2000 (the clock double's default).
class ReminderFiles : public ::testing::Test {
 protected:
  // Points the program folder at the temporary folder and names the common file and the current
  // user. AutoErase starts at "0" so each test chooses it.
  ReminderFiles() {
    // folder.Path() ends with "/", so file names can be appended directly.
    WriteSetting(p.registry, ProgramKey, "TarvoPath", folder.Path());
    WriteSetting(p.registry, ProgramKey, "NomeCfg", "Tarvo.cfg");
    WriteSetting(p.registry, SystemControlKey, "Current User", "Anna");
    AutoErase("0");
  }
  void AutoErase(const std::string& value) {
    WriteSetting(p.registry, ProgramKey, "AutoErase", value);
  }
  std::string Common() const { return folder.File("Tarvo.cfg"); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.File(name)); }
  void Load(ReminderList& list) { LoadReminderFile(p.platform, Common(), list); }

  test::TempFolder folder;
  test::TestPlatform p;
};

const std::string kYesterday = "M ; ieri ; F ; 14/06/2000 ; 0\r\n";
const std::string kToday = "M ; oggi ; F ; 15/06/2000 ; 0\r\n";
const std::string kPastBirthday = "C ; natale ; F ; 25/12/1999 ; 10\r\n";

TEST_F(ReminderFiles, AutoEraseDropsOnlyAppointmentsWhoseDayIsOver) {
  AutoErase("1");
  // The file holds a past birthday, yesterday's appointment, an empty line and today's
  // appointment.
  const std::string before = kPastBirthday + kYesterday + "\r\n" + kToday;
  folder.Write("Tarvo.cfg", before);
  folder.Write("Tarvo.cfg.backup", "vecchio\r\n");
  ReminderList list;
  Load(list);
  // Only yesterday's 'M' line and the empty line are gone. The past 'C' birthday stays.
  EXPECT_EQ(folder.Read("Tarvo.cfg"), kPastBirthday + kToday);
  // The backup is overwritten with the exact text from before the rewrite.
  EXPECT_EQ(folder.Read("Tarvo.cfg.backup"), before);
  EXPECT_FALSE(Exists("Tarvo.cfg.new"));
  // The list was filled before erasing, so the erased appointment remains at index 1. The empty
  // line gives no record.
  ASSERT_EQ(list.size(), 3u);  // the erased appointment is still shown in this run
  EXPECT_EQ(list[1].frase(), "ieri ");
  EXPECT_TRUE(p.dialogs.warnings.empty());
}

TEST_F(ReminderFiles, AutoEraseWithNothingExpiredRewritesWithoutBackup) {
  AutoErase("1");
  // Leading and inner empty lines, and a last line without "\r\n", are still rewritten.
  folder.Write("Tarvo.cfg", "\r\n" + kPastBirthday + "\r\n" + kToday.substr(0, kToday.size() - 2));
  folder.Write("Tarvo.cfg.backup", "vecchio\r\n");
  ReminderList list;
  Load(list);
  EXPECT_EQ(folder.Read("Tarvo.cfg"), kPastBirthday + kToday);
  // Nothing expired, so the old backup is left alone even though the file was rewritten.
  EXPECT_EQ(folder.Read("Tarvo.cfg.backup"), "vecchio\r\n");
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(ReminderFiles, AutoEraseOnlyForExactlyOne) {
  // "1 " with a trailing blank, an empty value and "true" do not turn erasing on. The file is
  // untouched and no ".new" or ".backup" appears.
  for (const std::string value : {"0", "1 ", "", "true"}) {
    AutoErase(value);
    const std::string before = kYesterday + "\r\n";
    folder.Write("Tarvo.cfg", before);
    ReminderList list;
    Load(list);
    EXPECT_EQ(folder.Read("Tarvo.cfg"), before) << '"' << value << '"';
    EXPECT_FALSE(Exists("Tarvo.cfg.new"));
    EXPECT_FALSE(Exists("Tarvo.cfg.backup"));
  }
}

TEST_F(ReminderFiles, DefectiveLinesAreReportedInOrderAndKeptByTheRewrite) {
  AutoErase("1");
  const std::string bad1 = "X ; natale ; F ; 25/12/1999 ; 10";
  const std::string bad2 = "C ; natale ; F ; 31/02/1999 ; 10";
  folder.Write("Tarvo.cfg", bad1 + "\r\n\r\n" + kPastBirthday + bad2 + "\r\n");
  ReminderList list;
  Load(list);
  EXPECT_EQ(p.dialogs.warnings, (std::vector<std::string>{ErrorMessage(3, "1", Common()),
                                                          ErrorMessage(6, "4", Common())}));
  EXPECT_EQ(list.size(), 1u);
  // The rewrite drops the empty line but keeps both defective lines as they were.
  EXPECT_EQ(folder.Read("Tarvo.cfg"), bad1 + "\r\n" + kPastBirthday + bad2 + "\r\n");
}

TEST_F(ReminderFiles, ThreeLinesWithAnEmptyOneAndAnUnknownType) {
  folder.Write("Tarvo.cfg", kPastBirthday + "\r\nX ; a ; F ; 1/1/2000 ; 1\r\n");
  ReminderList list;
  Load(list);
  ASSERT_EQ(list.size(), 1u);
  // riga holds the line without its "\r\n".
  EXPECT_EQ(list[0].riga(), kPastBirthday.substr(0, kPastBirthday.size() - 2));
  EXPECT_EQ(p.dialogs.warnings, std::vector<std::string>{ErrorMessage(3, "3", Common())});
}

TEST_F(ReminderFiles, LineRulesOfTheTextFile) {
  // A lone line feed stays in the line; character 26 ends the file.
  folder.Write("Tarvo.cfg", "B ; a\nb ; F ; 1/1/2000 ; 1\rC ; c ; F ; 1/1/2000 ; 1\x1A" + kToday);
  ReminderList list;
  Load(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].frase(), "a\nb ");
  EXPECT_EQ(list[1].frase(), "c ");
}

TEST_F(ReminderFiles, MissingFileComesBackEmptyOnlyWithAutoErase) {
  ReminderList list;
  Load(list);
  // Without AutoErase a missing file is not created.
  EXPECT_FALSE(Exists("Tarvo.cfg"));
  AutoErase("1");
  Load(list);
  // With AutoErase a missing file is created empty and gives no warning.
  EXPECT_TRUE(Exists("Tarvo.cfg"));
  EXPECT_EQ(folder.Read("Tarvo.cfg"), "");
  EXPECT_FALSE(Exists("Tarvo.cfg.new"));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(p.dialogs.warnings.empty());
}

TEST_F(ReminderFiles, UnreadableFileIsNeverReplaced) {
  AutoErase("1");
  // A folder in place of the file: it exists but cannot be read as text.
  std::filesystem::create_directory(Common());
  folder.Write("Tarvo.cfg.new", "resto di una volta\r\n");
  ReminderList list;
  Load(list);
  EXPECT_TRUE(std::filesystem::is_directory(Common()));
  EXPECT_FALSE(Exists("Tarvo.cfg.new"));
  EXPECT_TRUE(list.empty());
}

TEST_F(ReminderFiles, FailedRewriteThrowsAndLeavesTheFileUntouched) {
  AutoErase("1");
  const std::string before = kPastBirthday + kYesterday;
  folder.Write("Tarvo.cfg", before);
  // The new version cannot take the name ".new".
  std::filesystem::create_directory(folder.File("Tarvo.cfg.new"));
  ReminderList list;
  // The rewrite cannot go through ".new", so FileError is thrown before the original or its backup
  // is touched.
  EXPECT_THROW(Load(list), FileError);
  EXPECT_EQ(folder.Read("Tarvo.cfg"), before);
  EXPECT_FALSE(Exists("Tarvo.cfg.backup"));
  EXPECT_EQ(list.size(), 2u);  // what was read before the failure stays
}

TEST_F(ReminderFiles, MissingFolderWithAutoEraseIsAFileError) {
  AutoErase("1");
  // With AutoErase on, the common file cannot be created in a folder that does not exist, so
  // LoadAllReminders throws.
  WriteSetting(p.registry, ProgramKey, "TarvoPath", folder.File("manca/"));
  ReminderLists lists;
  EXPECT_THROW(LoadAllReminders(p.platform, lists), FileError);
}

TEST_F(ReminderFiles, AllRemindersHoldsCommonThenPersonal) {
  folder.Write("Tarvo.cfg", kPastBirthday + kToday);
  folder.Write("Anna.cfg", kYesterday);
  ReminderLists lists;
  CreateReminderLists(lists);
  WriteSetting(p.registry, ProgramKey, "MultiUser", "0");
  LoadAllReminders(p.platform, lists);
  // With MultiUser "0", Anna.cfg is not read.
  EXPECT_TRUE(lists.PersonalReminders.empty());
  EXPECT_EQ(lists.AllReminders.size(), 2u);

  ClearReminderLists(lists);
  WriteSetting(p.registry, ProgramKey, "MultiUser", "1");
  LoadAllReminders(p.platform, lists);
  ASSERT_EQ(lists.CommonReminders.size(), 2u);
  ASSERT_EQ(lists.PersonalReminders.size(), 1u);
  // AllReminders holds pointers into both lists, common records first.
  EXPECT_EQ(lists.AllReminders,
            (std::vector<tmem*>{&lists.CommonReminders[0], &lists.CommonReminders[1],
                                &lists.PersonalReminders[0]}));
  // Records keep their place as the owning list grows.
  AddReminderCopy(lists.CommonReminders, tmem());
  EXPECT_EQ(lists.AllReminders[0]->frase(), "natale ");

  lists.MessageList.push_back("riga");
  // ClearReminderLists empties all four lists, MessageList included. CreateReminderLists also
  // leaves MessageList empty.
  ClearReminderLists(lists);
  EXPECT_TRUE(lists.MessageList.empty() && lists.AllReminders.empty() &&
              lists.CommonReminders.empty() && lists.PersonalReminders.empty());
  lists.MessageList.push_back("riga");
  CreateReminderLists(lists);
  EXPECT_TRUE(lists.MessageList.empty());
}

TEST_F(ReminderFiles, AddReminderCopyTakesOverTheTexts) {
  tmem record = MakeReminder('C', "festa @a.wav", "F", 100, 1, 1);
  ReminderList list;
  AddReminderCopy(list, record);
  // Resetting the source shows that AddReminderCopy took its own copy of the texts.
  record = tmem();
  // MakeReminder writes riga without blanks around ';'. Day number 100 prints as 09/04/1900.
  EXPECT_EQ(list[0].riga(), "C;festa @a.wav;F;09/04/1900;1;1");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].files(), std::vector<std::string>{"a.wav"});
}

TEST(ReminderList, RecordsTakenOutOutliveTheList) {
  tmem copied, moved;
  ReminderList copiedList;
  {
    ReminderList list;
    // 5000 records span several pool chunks, and the one 40000-character phrase checks long texts.
    for (int i = 0; i < 5000; ++i) {  // several chunks of the pool
      AddReminderCopy(list, MakeReminder('C', "festa " + std::to_string(i), "F", 100, 1, 1));
    }
    AddReminderCopy(list, MakeReminder('B', std::string(40000, 'x'), "F", 100, 1, 1));
    copied = list[7];
    moved = std::move(list[4999]);
    copiedList = list;
    ReminderList assigned;
    AddReminderCopy(assigned, MakeReminder('M', "via", "F", 100, 1, 1));
    // Assignment replaces the earlier record, giving 5001 records, not 5002.
    assigned = list;
    EXPECT_EQ(assigned.size(), 5001u);
    ReminderList stolen = std::move(assigned);
    EXPECT_EQ(stolen[5000].frase().size(), 40000u);
  }
  // Records copied or moved out of the list keep their text after the list is destroyed.
  EXPECT_EQ(copied.frase(), "festa 7");
  EXPECT_EQ(moved.frase(), "festa 4999");
  ASSERT_EQ(copiedList.size(), 5001u);
  EXPECT_EQ(copiedList[123].frase(), "festa 123");
  copiedList.clear();
  EXPECT_TRUE(copiedList.empty());
}

TEST_F(ReminderFiles, DefaultFileHasThreeSampleBirthdays) {
  // The first sample birthday is dated on the clock's today, so setting the clock fixes it to
  // 14/02/2001.
  p.clock.Set(2001, 2, 14);
  folder.Write("Tarvo.cfg", "vecchio\r\n");
  // The default file overwrites whatever was there.
  WriteDefaultReminderFile(p.platform, Common());
  EXPECT_EQ(folder.Read("Tarvo.cfg"),
            "C ; il compleanno di Tarvo 2000 ; F ; 14/02/2001 ; 10\r\n"
            "C ; natale ; F ; 25/12/1999 ; 10\r\n"
            "C ; capodanno ; F ; 31/12/1999 ; 10\r\n");
  ReminderList list;
  Load(list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(p.dialogs.warnings.empty());
}

TEST_F(ReminderFiles, DefaultFileReadsBackWithAnotherDateSeparator) {
  test::TestPlatform dotted;
  // The separator comes from system info both when the default file is written and when it is read
  // back. This separate TestPlatform needs its own AutoErase setting.
  dotted.platform.system.dateSeparator = '.';
  WriteSetting(dotted.registry, ProgramKey, "AutoErase", "0");
  WriteDefaultReminderFile(dotted.platform, Common());
  EXPECT_NE(folder.Read("Tarvo.cfg").find("25.12.1999"), std::string::npos);
  ReminderList list;
  LoadReminderFile(dotted.platform, Common(), list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(dotted.dialogs.warnings.empty());
}

}  // namespace
}  // namespace tarvo
