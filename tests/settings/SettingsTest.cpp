/*
 * Tests the settings layer over a fake registry and a real file system. A missing value reads as
 * empty text, and writing a value creates the key. An unwritable registry drops writes silently,
 * and switches are on only for exactly "1". Settings count as incomplete when a required value is
 * missing, empty or names a missing file or folder. File paths are built by plain concatenation,
 * and the text reader splits lines on CR LF or a lone CR and stops at byte 0x1A.
 */
#include <gtest/gtest.h>

#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

TEST(Settings, MissingKeyReadsEmptyAndWritingCreatesIt) {
  test::FakeRegistry reg;
  EXPECT_EQ(ReadSetting(reg, ProgramKey, "Language"), "");
  // A missing value reads as empty text, so SettingExists is what tells it apart from a stored
  // empty value.
  EXPECT_FALSE(SettingExists(reg, ProgramKey, "Language"));
  EXPECT_FALSE(SettingsKeyExists(reg, ProgramKey));
  WriteSetting(reg, ProgramKey, "Nomecfg", "tarvo.cfg");
  EXPECT_TRUE(SettingsKeyExists(reg, ProgramKey));
  // An ancestor of the program key exists once the key holds a value.
  EXPECT_TRUE(SettingsKeyExists(reg, "software\\belvasi"));
  // Value names match regardless of case.
  EXPECT_EQ(ReadSetting(reg, ProgramKey, "NomeCfg"), "tarvo.cfg");
  WriteSetting(reg, ProgramKey, "LastDate", "");
  EXPECT_TRUE(SettingExists(reg, ProgramKey, "LastDate"));
  EXPECT_EQ(ReadSetting(reg, ProgramKey, "LastDate"), "");
}

TEST(Settings, UnwritableRegistrySkipsWritesSilently) {
  test::FakeRegistry reg;
  reg.writable = false;
  WriteSetting(reg, ProgramKey, "Language", "Default");
  // WriteSetting reports nothing; the value is simply absent afterwards.
  EXPECT_FALSE(SettingExists(reg, ProgramKey, "Language"));
}

TEST(Settings, SwitchesAreOnOnlyForExactlyOne) {
  test::FakeRegistry reg;
  // Only the exact text "1" counts: a trailing blank, "0", empty text or a word are all off.
  for (const auto& [text, on] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"1 ", false}, {"0", false}, {"", false}, {"yes", false}}) {
    WriteSetting(reg, ProgramKey, "MultiUser", text);
    WriteSetting(reg, ProgramKey, "NotifySaturday", text);
    EXPECT_EQ(IsMultiUser(reg), on) << '"' << text << '"';
    EXPECT_EQ(IsNotifySaturday(reg), on) << '"' << text << '"';
  }
}

// Builds a complete set: every listed value is stored, the three empty ones included, with the
// path pointing at the temporary folder and the named files present in it.
class Incomplete : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"AutoErase", "BackColor", "ForeColor", "Language", "Playboolean",
                             "MultiUser", "NotifySaturday", "ShowSplash"}) {
      WriteSetting(reg, ProgramKey, name, "1");
    }
    for (const char* name : {"LastDate", "LastStart", "Playsound"}) {
      WriteSetting(reg, ProgramKey, name, "");
    }
    // dir.Path() is used as a prefix for file names, since the paths are made by plain
    // concatenation.
    WriteSetting(reg, ProgramKey, "TarvoPath", dir.Path());
    WriteSetting(reg, ProgramKey, "Nomecfg", "Tarvo.cfg");
    WriteSetting(reg, ProgramKey, "NomeTarvoEXE", "tarvo2000");
    dir.Write("Tarvo.cfg", "");
    dir.Write("tarvo2000", "");
  }
  test::TempFolder dir;
  test::FakeRegistry reg;
  PosixFileSystem files;
};

// Empty dates and empty sound text do not make the settings incomplete.
TEST_F(Incomplete, CompleteWithEmptyDatesAndSound) { EXPECT_FALSE(SettingsIncomplete(reg, files)); }

TEST_F(Incomplete, EachRequiredPieceCounts) {
  // Each breaker changes one value in a copy: an empty path or name, a name of a file that is not
  // there, or a folder that does not exist.
  const std::vector<std::pair<std::string, std::string>> breakers = {
      {"TarvoPath", ""}, {"NomeCfg", ""}, {"NomeTarvoEXE", ""},
      {"NomeCfg", "gone.cfg"}, {"NomeTarvoEXE", "gone"}, {"TarvoPath", "/no/such/folder/"}};
  for (const auto& [name, value] : breakers) {
    test::FakeRegistry copy = reg;
    WriteSetting(copy, ProgramKey, name, value);
    EXPECT_TRUE(SettingsIncomplete(copy, files)) << name << "=" << value;
  }
  // Every value except NotifySaturday: one missing value is enough to be incomplete.
  test::FakeRegistry withoutSaturday;
  for (const char* name : {"AutoErase", "BackColor", "ForeColor", "Language", "Playboolean",
                           "MultiUser", "ShowSplash", "LastDate", "LastStart", "Playsound",
                           "TarvoPath", "NomeCfg", "NomeTarvoEXE"}) {
    WriteSetting(withoutSaturday, ProgramKey, name, ReadSetting(reg, ProgramKey, name));
  }
  EXPECT_TRUE(SettingsIncomplete(withoutSaturday, files));
}

TEST(FileLocations, PersonalFileFollowsTheCommonFilesExtension) {
  struct Case {
    std::optional<std::string> nomeCfg;
    std::string extension;
  };
  // The extension is the stored common file name from its last dot, but only when that dot comes
  // after the last backslash. A name that was never stored gives .cfg, while a stored empty name
  // or one without such a dot gives none.
  const std::vector<Case> cases = {{std::nullopt, ".cfg"}, {"tarvo.cfg", ".cfg"},
                                   {"notes.txt", ".txt"},  {"", ""},
                                   {"tarvo", ""},          {"a.b\\tarvo", ""},
                                   {"c:tarvo", ""},        {"dir.d\\x.cfg", ".cfg"}};
  for (const Case& c : cases) {
    test::FakeRegistry reg;
    WriteSetting(reg, ProgramKey, "TarvoPath", "/p/");
    WriteSetting(reg, SystemControlKey, "Current User", "Anna");
    if (c.nomeCfg) WriteSetting(reg, ProgramKey, "NomeCfg", *c.nomeCfg);
    EXPECT_EQ(PersonalFileExtension(reg), c.extension) << c.nomeCfg.value_or("(missing)");
    // The personal file is the program path, then the current user's name, then that extension.
    EXPECT_EQ(PersonalFilePath(reg), "/p/Anna" + c.extension);
  }
}

TEST(FileLocations, PathsAreConcatenatedAsStored) {
  test::FakeRegistry reg;
  EXPECT_EQ(CommonFilePath(reg), "");
  // With nothing stored, the personal path is just the default extension.
  EXPECT_EQ(PersonalFilePath(reg), ".cfg");
  WriteSetting(reg, ProgramKey, "TarvoPath", "/home/u/Tarvo 2000");
  WriteSetting(reg, ProgramKey, "NomeCfg", "Tarvo.cfg");
  // No separator is added between path and name.
  EXPECT_EQ(CommonFilePath(reg), "/home/u/Tarvo 2000Tarvo.cfg");
  EXPECT_EQ(ProgramVersionText(), "2000.0016");
}

TEST(FileLocations, CreateEmptyFileLeavesAnExistingFileAlone) {
  test::TempFolder dir;
  PosixFileSystem files;
  dir.Write("Tarvo.cfg", "C ; x ; F ; 01/01/2000 ; 1\r\n");
  CreateEmptyFileIfMissing(files, dir.File("Tarvo.cfg"));
  EXPECT_EQ(dir.Read("Tarvo.cfg"), "C ; x ; F ; 01/01/2000 ; 1\r\n");
  CreateEmptyFileIfMissing(files, dir.File("Anna.cfg"));
  EXPECT_TRUE(files.FileExists(dir.File("Anna.cfg")));
  // A missing folder makes creation fail without an error and without creating the folder.
  CreateEmptyFileIfMissing(files, dir.File("missing/Anna.cfg"));  // silently nothing
  EXPECT_FALSE(files.FileExists(dir.File("missing/Anna.cfg")));
}

// Collects every line the reader yields until AtEnd.
std::vector<std::string> Lines(const std::string& bytes) {
  TextReader reader(bytes);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.emplace_back(reader.NextLine());
  return lines;
}

TEST(TextReader, LineRules) {
  using V = std::vector<std::string>;
  // CR LF and a lone CR end a line, while a lone LF stays inside one. A CR LF pair yields one
  // break, and an LF after it starts the next line. The last line needs no terminator, and a 0x1A
  // byte ends the text, keeping what came before it on its line.
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\r\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\rb\r"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\nb\r\n"), (V{"a\nb"}));
  EXPECT_EQ(Lines("a\r\n\nb"), (V{"a", "\nb"}));
  EXPECT_EQ(Lines("a\r\nb\x1A" "c\r\nd"), (V{"a", "b"}));
  EXPECT_EQ(Lines("\x1A" "a"), V{});
}

TEST(TextReader, OpenReportsTheErrorNumber) {
  test::TempFolder dir;
  PosixFileSystem files;
  TextReader reader;
  // Failure reports the error number and leaves the reader closed.
  EXPECT_EQ(OpenTextForReading(files, dir.File("none.cfg"), reader), kFileNotFound);
  EXPECT_FALSE(reader.IsOpen());
  dir.Write("a.lng", "2000.01\r\n");
  EXPECT_EQ(OpenTextForReading(files, dir.File("a.lng"), reader), kFileOk);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.NextLine(), "2000.01");
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace tarvo
