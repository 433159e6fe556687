/*
 * Tests LoadDictionary, its start-up wrapper LoadDictionaryOrReport, LanguageFolder and
 * IsLanguageFile. The fixture points the "TarvoPath" setting at a temporary folder holding
 * "Languages", names a file through the "Language" setting, and routes reads through
 * FailingFileSystem so one path can fail on demand. Several outcomes depend on what the dictionary
 * held before the load. Whether entry 0 already holds a version decides between success and
 * WrongDictionaryVersion, and entries past the end of a short file keep their earlier texts. A
 * version mismatch or read fault puts the built-ins back.
 */
#include "i18n/Dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "i18n/DefaultTexts.h"
#include "platform/Errors.h"
#include "settings/SettingsStore.h"
#include "store/ErrorReports.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

// The character that ends a text file.
const std::string kEnd = "\x1A";

// A language file: the version line, then "L1", "L2"... up to `lines` lines in all, each ended
// by `end`.
std::string LanguageText(int lines, const std::string& version = "2000.01",
                         const std::string& end = "\r\n") {
  // The version line counts as one of `lines`, so LanguageText(3) gives "2000.01\r\nL1\r\nL2\r\n".
  // After a load, entry n then holds "L" followed by n.
  std::string text = version + end;
  for (int n = 1; n < lines; ++n) text += "L" + std::to_string(n) + end;
  return text;
}

// Real files, except that reading a chosen path fails the way the test asks.
class FailingFileSystem : public PosixFileSystem {
 public:
  // Only a path equal to failingPath misbehaves; every other path reads the real file through
  // PosixFileSystem.
  int ReadWholeFile(const std::string& path, std::string& bytes) const override {
    if (path != failingPath) return PosixFileSystem::ReadWholeFile(path, bytes);
    // `throws` chooses between the two failure styles, raising or returning a code.
    // ReadFaultPutsTheBuiltInsBackWithCode12 runs both.
    if (throws) throw FileError("read fault on " + path);
    // Clears the output so that a returned failure leaves no bytes behind.
    bytes.clear();
    return error;
  }
  std::string failingPath;
  // The returned code matters: kReadFault and kAccessDenied lead LoadDictionary to different
  // result codes in the tests below.
  int error = kReadFault;
  bool throws = false;
};

class LoadDictionaryTest : public ::testing::Test {
 protected:
  // Creating the Languages folder under the temporary TarvoPath lets the files written by UseFile
  // be found through LanguageFolder.
  LoadDictionaryTest() {
    WriteSetting(doubles.registry, ProgramKey, "TarvoPath", folder.Path());
    std::filesystem::create_directories(folder.File("Languages"));
  }
  void SetLanguage(const std::string& value) {
    WriteSetting(doubles.registry, ProgramKey, "Language", value);
  }
  void UseFile(const std::string& name, const std::string& bytes) {
    folder.Write("Languages/" + name, bytes);
    SetLanguage(name);
  }
  // `code` is an output parameter. It starts at -1, which no test expects, so a load that never
  // set it would be noticed.
  bool Load() { return LoadDictionary(platform, dictionary, code); }
  // The ASSERT stops this helper at its first mismatch, which keeps a wholesale failure from
  // flooding the output.
  void ExpectBuiltInTexts() const {
    for (int entry = 0; entry < BuiltInTextCount; ++entry) {
      ASSERT_EQ(dictionary.Text(entry), DefaultText(entry)) << "entry " << entry;
    }
  }
  // Puts the built-ins in place, including the version in entry 0. Later loads in the same test
  // then see a dictionary that has already been loaded once.
  void LoadBuiltInsFirst() {
    SetLanguage("Default");
    ASSERT_TRUE(Load());
  }

  test::TestPlatform doubles;
  FailingFileSystem files;
  // Every service comes from the doubles except file reads. The default SystemInfo yields '/' as
  // the path delimiter, as LanguageFolderUsesThePlatformDelimiter shows.
  Platform platform{doubles.registry, files,         doubles.clock,   doubles.sound,
                    doubles.programs, doubles.shell, doubles.dialogs, SystemInfo{}};
  test::TempFolder folder;
  Dictionary dictionary;
  int code = -1;
};

// Entry 150 lies above the built-ins, so a "Default" load must leave it alone.
TEST_F(LoadDictionaryTest, DefaultGivesTheBuiltInsAndLeavesTheUpperEntries) {
  dictionary.SetText(150, "kept");
  SetLanguage("Default");
  EXPECT_TRUE(Load());
  EXPECT_EQ(code, 0);
  ExpectBuiltInTexts();
  EXPECT_EQ(dictionary.Text(150), "kept");
}

// Each case uses a fresh TestPlatform, so the "Language" value is absent unless the case writes
// one.
TEST_F(LoadDictionaryTest, SettingsThatNameNoFileFail) {
  struct Case {
    const char* name;
    std::optional<std::string> language;
    int code;
  };
  // Only the exact value "Default" selects the built-ins, so "default" is looked up as a file
  // name. ".." resolves to a folder, which does not count as a language file.
  const std::vector<Case> cases = {
      {"missing", std::nullopt, LanguageNotSet},
      {"empty", "", LanguageNotSet},
      {"lower-case default names a file", "default", LanguageFileNotFound},
      {"file not in the folder", "Klingon.lng", LanguageFileNotFound},
      {"a folder is no file", "..", LanguageFileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestPlatform fresh;
    WriteSetting(fresh.registry, ProgramKey, "TarvoPath", folder.Path());
    if (c.language) WriteSetting(fresh.registry, ProgramKey, "Language", *c.language);
    Dictionary d;
    code = -1;
    // Even on failure the built-ins are loaded, so entries 0 and 123 read as their defaults.
    EXPECT_FALSE(LoadDictionary(fresh.platform, d, code));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(d.Text(0), "2000.01");
    EXPECT_EQ(d.Text(123), DefaultText(123));
  }
}

// On a first load the dictionary starts empty, so a 10-line file fills entries 0 to 9 and nothing
// fills the rest.
TEST_F(LoadDictionaryTest, ShortFileAtTheFirstLoadLeavesTheRestEmpty) {
  UseFile("Short.lng", LanguageText(10));
  EXPECT_TRUE(Load());
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dictionary.Text(0), "2000.01");
  EXPECT_EQ(dictionary.Text(9), "L9");
  for (int entry = 10; entry < DictionarySize; ++entry) EXPECT_EQ(dictionary.Text(entry), "");
}

// After the built-ins, the same file replaces only entries 0 to 9 and the built-ins remain beyond
// its end.
TEST_F(LoadDictionaryTest, ShortFileAfterTheBuiltInsKeepsThemBeyondItsEnd) {
  LoadBuiltInsFirst();
  UseFile("Short.lng", LanguageText(10));
  EXPECT_TRUE(Load());
  EXPECT_EQ(dictionary.Text(9), "L9");
  for (int entry = 10; entry < BuiltInTextCount; ++entry) {
    EXPECT_EQ(dictionary.Text(entry), DefaultText(entry));
  }
}

// Entry 0 receives the version line, so the check starts at 1. The file has exactly
// BuiltInTextCount lines, so the entry just past it stays empty.
TEST_F(LoadDictionaryTest, FullFileReplacesEveryText) {
  LoadBuiltInsFirst();
  UseFile("Full.lng", LanguageText(BuiltInTextCount));
  EXPECT_TRUE(Load());
  for (int entry = 1; entry < BuiltInTextCount; ++entry) {
    EXPECT_EQ(dictionary.Text(entry), "L" + std::to_string(entry));
  }
  EXPECT_EQ(dictionary.Text(BuiltInTextCount), "");
}

// With 250 lines, entry 199 is read but entry 200 stays empty: reading stops after 200 lines.
TEST_F(LoadDictionaryTest, OnlyTheFirst200LinesAreRead) {
  UseFile("Long.lng", LanguageText(250));
  EXPECT_TRUE(Load());
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dictionary.Text(199), "L199");
  EXPECT_EQ(dictionary.Text(200), "");
}

// The first line must equal "2000.01" byte for byte, with no trimming. With line feeds alone the
// whole file is one line, and an empty file or a leading character 26 leaves entry 0 empty.
TEST_F(LoadDictionaryTest, WrongFirstLineGivesCode12AndTheBuiltIns) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"trailing space", LanguageText(124, "2000.01 ")},
      {"leading space", LanguageText(124, " 2000.01")},
      {"other version", LanguageText(124, "2000.02")},
      {"line feeds alone make one line", LanguageText(124, "2000.01", "\n")},
      {"empty file", ""},
      {"character 26 first", kEnd + LanguageText(124)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dictionary per case keeps entry 0 empty, so no earlier version can rescue the check.
    Dictionary fresh;
    UseFile("Wrong.lng", c.bytes);
    code = -1;
    EXPECT_FALSE(LoadDictionary(platform, fresh, code));
    EXPECT_EQ(code, WrongDictionaryVersion);
    for (int entry = 0; entry < BuiltInTextCount; ++entry) {
      ASSERT_EQ(fresh.Text(entry), DefaultText(entry)) << "entry " << entry;
    }
  }
}

// Lines above the built-in range survive a version failure. The file's texts are written first and
// the built-ins are then put back only over their own entries.
TEST_F(LoadDictionaryTest, WrongVersionKeepsWhatTheFileWroteAboveTheBuiltIns) {
  UseFile("Wrong.lng", LanguageText(150, "1999.01"));
  EXPECT_FALSE(Load());
  EXPECT_EQ(code, WrongDictionaryVersion);
  ExpectBuiltInTexts();
  EXPECT_EQ(dictionary.Text(149), "L149");
}

TEST_F(LoadDictionaryTest, LineEndRules) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;  // entries 0, 1, 2...; the next one stays empty
  };
  const std::vector<Case> cases = {
      {"CR LF", "2000.01\r\nA\r\nB\r\n", {"2000.01", "A", "B"}},
      {"CR alone", "2000.01\rA\rB", {"2000.01", "A", "B"}},
      {"lone LF stays in the text", "2000.01\r\nA\nB\r\nC", {"2000.01", "A\nB", "C"}},
      {"LF CR is a kept LF and a line end", "2000.01\r\nA\n\rB\r\n", {"2000.01", "A\n", "B"}},
      {"empty line keeps positions", "2000.01\r\n\r\nC\r\n", {"2000.01", "", "C"}},
      {"spaces at both ends kept", "2000.01\r\n  A b  \r\n", {"2000.01", "  A b  "}},
      {"character 26 ends the file", "2000.01\r\nA" + kEnd + "B\r\nC\r\n", {"2000.01", "A"}},
      {"character 26 starting a line", "2000.01\r\nA\r\n" + kEnd + "B\r\n", {"2000.01", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary fresh;
    UseFile("Lines.lng", c.bytes);
    // Success is checked, but `code` is not in these cases.
    EXPECT_TRUE(LoadDictionary(platform, fresh, code));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(fresh.Text(static_cast<int>(i)), c.entries[i]) << "entry " << i;
    }
    // The entry after the last expected one stays empty, so a final line end adds no empty entry.
    // For example, "2000.01\r\nA\r\nB\r\n" fills entries 0 to 2 and leaves entry 3 as "".
    EXPECT_EQ(fresh.Text(static_cast<int>(c.entries.size())), "");
  }
}

TEST_F(LoadDictionaryTest, Character26InLine50StopsTheReading) {
  LoadBuiltInsFirst();
  std::string bytes = LanguageText(49);
  bytes += "half" + kEnd + "rest\r\nL50\r\nL51\r\n";
  UseFile("Cut.lng", bytes);
  EXPECT_TRUE(Load());
  EXPECT_EQ(dictionary.Text(48), "L48");
  EXPECT_EQ(dictionary.Text(49), "half");
  EXPECT_EQ(dictionary.Text(50), DefaultText(50));
  EXPECT_EQ(dictionary.Text(51), DefaultText(51));
}

TEST_F(LoadDictionaryTest, EmptyFileAfterALoadKeepsThePreviousTexts) {
  // Entry 0 still holds the earlier version, so nothing read is nothing wrong.
  LoadBuiltInsFirst();
  // The same empty bytes at a first load give WrongDictionaryVersion, because entry 0 would still
  // be empty.
  UseFile("Empty.lng", "");
  EXPECT_TRUE(Load());
  EXPECT_EQ(code, 0);
  ExpectBuiltInTexts();
}

TEST_F(LoadDictionaryTest, FileThatWillNotOpen) {
  UseFile("Locked.lng", LanguageText(124));
  // The failing path must match exactly what LoadDictionary passes to ReadWholeFile: the language
  // folder followed by the file name.
  files.failingPath = LanguageFolder(platform) + "Locked.lng";
  files.error = kAccessDenied;
  // At the first load entry 0 is empty: a wrong version.
  EXPECT_FALSE(Load());
  EXPECT_EQ(code, WrongDictionaryVersion);
  ExpectBuiltInTexts();
  // Later, entry 0 holds the version of the previous load: failure without a code.
  EXPECT_FALSE(Load());
  EXPECT_EQ(code, 0);
  ExpectBuiltInTexts();
}

// Unlike kAccessDenied, a read fault, whether returned or raised, gives WrongDictionaryVersion
// even though entry 0 already holds a version. The built-ins then replace the file's texts.
TEST_F(LoadDictionaryTest, ReadFaultPutsTheBuiltInsBackWithCode12) {
  UseFile("Good.lng", LanguageText(124));
  ASSERT_TRUE(Load());
  ASSERT_EQ(dictionary.Text(5), "L5");
  files.failingPath = LanguageFolder(platform) + "Good.lng";
  for (const bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "raised" : "returned");
    files.throws = throws;
    // Restores a file text in entry 5 before each pass, so the return of the built-ins is visible
    // again in the second pass.
    dictionary.SetText(5, "L5");
    EXPECT_FALSE(Load());
    EXPECT_EQ(code, WrongDictionaryVersion);
    ExpectBuiltInTexts();
  }
}

// The folder is TarvoPath, then "Languages", then the delimiter. TarvoPath is expected to end with
// a delimiter already, for example "C:\Programmi\Tarvo 2000\" gives "C:\Programmi\Tarvo
// 2000\Languages\".
TEST_F(LoadDictionaryTest, LanguageFolderUsesThePlatformDelimiter) {
  EXPECT_EQ(LanguageFolder(platform), folder.Path() + "Languages/");
  platform.system.pathDelimiter = '\\';
  WriteSetting(doubles.registry, ProgramKey, "TarvoPath", "C:\\Programmi\\Tarvo 2000\\");
  EXPECT_EQ(LanguageFolder(platform), "C:\\Programmi\\Tarvo 2000\\Languages\\");
}

// On failure the wrapper shows one warning built by ErrorMessage from the code, stores "Default"
// and leaves the built-ins in place. The next start therefore succeeds without a second warning.
TEST_F(LoadDictionaryTest, StartUpReportsAFailureOnceAndFallsBackToDefault) {
  SetLanguage("Klingon.lng");
  EXPECT_FALSE(LoadDictionaryOrReport(platform, dictionary));
  ASSERT_EQ(doubles.dialogs.warnings.size(), 1u);
  EXPECT_EQ(doubles.dialogs.warnings[0], ErrorMessage(LanguageFileNotFound, "Tarvo 2000", ""));
  EXPECT_EQ(ReadSetting(doubles.registry, ProgramKey, "Language"), "Default");
  ExpectBuiltInTexts();

  EXPECT_TRUE(LoadDictionaryOrReport(platform, dictionary));
  EXPECT_EQ(doubles.dialogs.warnings.size(), 1u);
}

// The fixture never writes "Language" here, so the setting is missing entirely.
TEST_F(LoadDictionaryTest, StartUpReportsAMissingLanguageWithCode13) {
  EXPECT_FALSE(LoadDictionaryOrReport(platform, dictionary));
  ASSERT_EQ(doubles.dialogs.warnings.size(), 1u);
  EXPECT_EQ(doubles.dialogs.warnings[0], ErrorMessage(LanguageNotSet, "Tarvo 2000", ""));
  EXPECT_EQ(ReadSetting(doubles.registry, ProgramKey, "Language"), "Default");
}

// A good file brings no warning and leaves the setting as it was.
TEST_F(LoadDictionaryTest, StartUpLoadsAGoodFileSilently) {
  UseFile("Good.lng", LanguageText(124));
  EXPECT_TRUE(LoadDictionaryOrReport(platform, dictionary));
  EXPECT_TRUE(doubles.dialogs.warnings.empty());
  EXPECT_EQ(ReadSetting(doubles.registry, ProgramKey, "Language"), "Good.lng");
  EXPECT_EQ(dictionary.Text(29), "L29");
}

// Applies the same first-line rule as LoadDictionary. A CR or character 26 ends the line, a file
// with no line end at all still counts, and LF alone does not end the line. A missing path or a
// folder gives false.
TEST(IsLanguageFile, ReadsOnlyTheFirstLine) {
  test::TempFolder folder;
  PosixFileSystem files;
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"version alone", "2000.01", true},
      {"version and texts", LanguageText(124), true},
      {"CR alone", "2000.01\rA", true},
      {"character 26 after the version", "2000.01" + kEnd, true},
      {"empty", "", false},
      {"trailing space", "2000.01 \r\n", false},
      {"line feeds alone", "2000.01\nA\n", false},
      {"character 26 first", kEnd + "2000.01", false},
      {"older version", "2000.00\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("x.lng", c.bytes);
    EXPECT_EQ(IsLanguageFile(files, folder.File("x.lng")), c.valid);
  }
  EXPECT_FALSE(IsLanguageFile(files, folder.File("missing.lng")));
  EXPECT_FALSE(IsLanguageFile(files, folder.Path()));
}

}  // namespace
}  // namespace tarvo
