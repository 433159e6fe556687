#pragma once
// The numbered table of interface texts and its loading from the built-in texts or a language file.
// The program owns one Dictionary for the whole run and hands it to whatever shows texts; readers
// copy an entry's text, nobody keeps a reference into the table.
#include <array>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace tarvo {

inline constexpr int DictionarySize = 200;
// Entry 0 of every accepted language file, and of the built-in texts.
inline constexpr const char* DictionaryVersion = "2000.01";

// Codes of a failed load (the error report shows their messages).
inline constexpr int LanguageFileNotFound = 9;
inline constexpr int WrongDictionaryVersion = 12;
inline constexpr int LanguageNotSet = 13;

class Dictionary {
 public:
  // All 200 entries start empty.
  Dictionary() = default;
  // The text of entry 0 to 199; an empty text for any other number.
  const std::string& Text(int entry) const;
  // An entry number outside 0 to 199 is ignored.
  void SetText(int entry, std::string text);

 private:
  std::array<std::string, DictionarySize> entries_;
};

// Entries 0 to 123 take the built-in texts; entries 124 to 199 are left as they are.
void LoadDefaultTexts(Dictionary& dictionary);

// The program folder followed by "Languages" and the path delimiter.
std::string LanguageFolder(const Platform& platform);

// Fills the dictionary from the source that "Language" names. True on success with code 0. On
// failure the built-in texts are in entries 0 to 123 and code is 9 (file not found), 12 (wrong
// version, or the file could not be read) or 13 ("Language" not set); a file that exists but
// cannot be opened leaves code 0 when an earlier load of the run succeeded. Lines of the file
// overwrite entries from 0 on; entries past the file's last line keep their texts.
bool LoadDictionary(const Platform& platform, Dictionary& dictionary, int& code);

// True when the file opens and its first line is exactly "2000.01". Reads only that line.
bool IsLanguageFile(const FileSystem& files, const std::string& path);

// The start-up's dictionary step: LoadDictionary, and on failure the error report for its code
// with "Tarvo 2000", then "Language" becomes "Default". Returns what LoadDictionary returned.
bool LoadDictionaryOrReport(const Platform& platform, Dictionary& dictionary);

}  // namespace tarvo
