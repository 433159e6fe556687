// The language files shipped in assets/languages: each must load as a dictionary, keep the
// markers of every built-in template and keep its menu and button accelerators apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "i18n/DefaultTexts.h"
#include "i18n/Dictionary.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

const std::string kAssets = TARVO_LANGUAGE_ASSETS;

std::vector<std::string> ShippedFiles() {
  PosixFileSystem files;
  return files.ListFolder(kAssets, "*.lng");
}

// Loads a shipped file the way the program does: copied into the languages folder and named by
// "Language", at the first load of a run.
struct LoadedLanguage {
  explicit LoadedLanguage(const std::string& name) {
    WriteSetting(doubles.registry, ProgramKey, "TarvoPath", folder.Path());
    WriteSetting(doubles.registry, ProgramKey, "Language", name);
    std::filesystem::create_directories(folder.File("Languages"));
    std::filesystem::copy_file(kAssets + name, folder.File("Languages/" + name));
    loaded = LoadDictionary(doubles.platform, dictionary, code);
  }
  test::TestPlatform doubles;
  test::TempFolder folder;
  Dictionary dictionary;
  int code = -1;
  bool loaded = false;
};

// How often each marker, look-alike, line feed and accelerator sign occurs in a text.
std::map<std::string, int> MarkerCounts(const std::string& text) {
  std::map<std::string, int> counts;
  for (const std::string marker : {"%1", "%2", "%g", "%cr", "%CR", "#CR#", "\n", "&"}) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + marker.size())) {
      ++counts[marker];
    }
  }
  return counts;
}

char AcceleratorOf(const std::string& text) {
  const std::size_t at = text.find('&');
  if (at == std::string::npos || at + 1 >= text.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

// Captions that share a window or a menu, by entry; `fixed` are captions that do not come from
// the dictionary.
struct AcceleratorGroup {
  const char* name;
  std::vector<int> entries;
  std::string fixed;
};

const std::vector<AcceleratorGroup> kGroups = {
    {"main window", {21, 23, 27, 29, 31}, "f?"},  // with "&File" and "&?"
    {"menu File", {76, 40}, ""},
    {"menu Modifica", {26, 115, 22}, ""},
    {"menu Visualizza", {24, 25}, ""},
    {"configurator", {48, 52, 53, 73}, ""},
};

TEST(LanguageFiles, BothLanguagesAreShipped) {
  const std::vector<std::string> names = ShippedFiles();
  EXPECT_NE(std::find(names.begin(), names.end(), "Italiano.lng"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "English.lng"), names.end());
}

TEST(LanguageFiles, EachIsAFullValidLanguageFileWithCrLfLines) {
  PosixFileSystem files;
  for (const std::string& name : ShippedFiles()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsLanguageFile(files, kAssets + name));
    std::string bytes;
    ASSERT_EQ(files.ReadWholeFile(kAssets + name, bytes), kFileOk);
    EXPECT_EQ(bytes.rfind("2000.01\r\n", 0), 0u);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      if (bytes[at] == '\r') {
        ++lines;
        EXPECT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << "CR without LF at " << at;
      }
      EXPECT_NE(bytes[at], '\x1A');
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(BuiltInTextCount));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    LoadedLanguage language(name);
    EXPECT_TRUE(language.loaded);
    EXPECT_EQ(language.code, 0);
    for (int entry = 1; entry < BuiltInTextCount; ++entry) {
      EXPECT_FALSE(language.dictionary.Text(entry).empty()) << "entry " << entry;
    }
  }
}

TEST(LanguageFiles, TextsKeepTheMarkersOfTheBuiltInTexts) {
  for (const std::string& name : ShippedFiles()) {
    SCOPED_TRACE(name);
    LoadedLanguage language(name);
    ASSERT_TRUE(language.loaded);
    for (int entry = 1; entry < BuiltInTextCount; ++entry) {
      EXPECT_EQ(MarkerCounts(language.dictionary.Text(entry)),
                MarkerCounts(std::string(DefaultText(entry))))
          << "entry " << entry << ": " << language.dictionary.Text(entry);
    }
  }
}

TEST(LanguageFiles, AcceleratorsDoNotClashWithinAMenuOrWindow) {
  for (const std::string& name : ShippedFiles()) {
    SCOPED_TRACE(name);
    LoadedLanguage language(name);
    ASSERT_TRUE(language.loaded);
    for (const AcceleratorGroup& group : kGroups) {
      SCOPED_TRACE(group.name);
      std::string letters = group.fixed;
      bool builtIn = true;
      for (const int entry : group.entries) {
        const std::string& text = language.dictionary.Text(entry);
        ASSERT_NE(AcceleratorOf(text), 0) << "entry " << entry;
        letters += AcceleratorOf(text);
        builtIn = builtIn && text == DefaultText(entry);
      }
      std::string sorted = letters;
      std::sort(sorted.begin(), sorted.end());
      const bool clash = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
      // The program's own texts are what they are ("&Annulla" and "&Aggiorna" share the
      // configurator's A); a translation must not add a clash.
      if (!builtIn) {
        EXPECT_FALSE(clash) << letters;
      }
    }
  }
}

TEST(LanguageFiles, ItalianoHoldsTheBuiltInTexts) {
  LoadedLanguage language("Italiano.lng");
  ASSERT_TRUE(language.loaded);
  for (int entry = 0; entry < BuiltInTextCount; ++entry) {
    std::string expected(DefaultText(entry));
    // A line of the file cannot hold a carriage return: entry 84 keeps its line feed alone.
    if (entry == 84) expected.erase(expected.find("\n\r") + 1, 1);
    EXPECT_EQ(language.dictionary.Text(entry), expected) << "entry " << entry;
  }
}

TEST(LanguageFiles, EnglishMakesTheProgramSpeakEnglish) {
  LoadedLanguage language("English.lng");
  ASSERT_TRUE(language.loaded);
  EXPECT_EQ(language.dictionary.Text(1), "Today is %1");
  EXPECT_EQ(language.dictionary.Text(29), "&Don't remind me");
  EXPECT_EQ(language.dictionary.Text(38), "In %1 days it's %2");
  EXPECT_EQ(language.dictionary.Text(84),
            "Tarvo 2000 is not configured correctly.\nPlease configure it again.");
}

}  // namespace
}  // namespace tarvo
