#include "i18n/Dictionary.h"

#include "i18n/DefaultTexts.h"
#include "platform/Errors.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "settings/TextFile.h"
#include "store/ErrorReports.h"

namespace tarvo {
namespace {

bool ValidEntry(int entry) {
  return entry >= 0 && entry < DictionarySize;
}

// What reading the language file came to.
enum class FileRead { Done, NotOpened, Failed };

// Writes the file's lines over entries 0, 1, 2... until the file ends or entry 199 is filled.
// Nothing is written when the file cannot be read: the file system hands over a whole file or
// an error, so a read fault never leaves half a language behind.
FileRead ReadLanguageFile(const FileSystem& files, const std::string& path,
                          Dictionary& dictionary) {
  TextReader reader;
  int error = kFileOk;
  try {
    error = OpenTextForReading(files, path, reader);
  } catch (const FileError&) {
    return FileRead::Failed;
  }
  if (error == kReadFault) return FileRead::Failed;
  if (error != kFileOk) return FileRead::NotOpened;
  for (int entry = 0; entry < DictionarySize && !reader.AtEnd(); ++entry) {
    dictionary.SetText(entry, std::string(reader.NextLine()));
  }
  reader.Close();
  return FileRead::Done;
}

}  // namespace

const std::string& Dictionary::Text(int entry) const {
  static const std::string kNoText;
  return ValidEntry(entry) ? entries_[static_cast<std::size_t>(entry)] : kNoText;
}

void Dictionary::SetText(int entry, std::string text) {
  if (ValidEntry(entry)) entries_[static_cast<std::size_t>(entry)] = std::move(text);
}

void LoadDefaultTexts(Dictionary& dictionary) {
  for (int entry = 0; entry < BuiltInTextCount; ++entry) {
    dictionary.SetText(entry, std::string(DefaultText(entry)));
  }
}

std::string LanguageFolder(const Platform& platform) {
  return ProgramFolder(platform.registry) + "Languages" + platform.system.pathDelimiter;
}

bool LoadDictionary(const Platform& platform, Dictionary& dictionary, int& code) {
  code = 0;
  bool success = false;
  const std::string language = ReadSetting(platform.registry, ProgramKey, "Language");
  if (language.empty()) {
    code = LanguageNotSet;
  } else if (language == "Default") {
    LoadDefaultTexts(dictionary);
    return true;
  } else {
    const std::string path = LanguageFolder(platform) + language;
    if (!platform.files.FileExists(path)) {
      code = LanguageFileNotFound;
    } else {
      const FileRead read = ReadLanguageFile(platform.files, path, dictionary);
      success = read == FileRead::Done;
      // A file that opened but could not be read counts as a wrong dictionary, whatever entry 0
      // held before.
      if (read == FileRead::Failed) code = WrongDictionaryVersion;
      // Also after a file that would not open: entry 0 then still holds the previous load's
      // version, empty only at the first load of the run.
      if (dictionary.Text(0) != DictionaryVersion) {
        code = WrongDictionaryVersion;
        success = false;
      }
    }
  }
  if (!success) LoadDefaultTexts(dictionary);
  return success;
}

bool IsLanguageFile(const FileSystem& files, const std::string& path) {
  TextReader reader;
  try {
    if (OpenTextForReading(files, path, reader) != kFileOk) return false;
  } catch (const FileError&) {
    return false;
  }
  const bool valid = !reader.AtEnd() && reader.NextLine() == DictionaryVersion;
  reader.Close();
  return valid;
}

bool LoadDictionaryOrReport(const Platform& platform, Dictionary& dictionary) {
  int code = 0;
  if (LoadDictionary(platform, dictionary, code)) return true;
  ReportError(platform.dialogs, code, "Tarvo 2000", "");
  WriteSetting(platform.registry, ProgramKey, "Language", "Default");
  return false;
}

}  // namespace tarvo
