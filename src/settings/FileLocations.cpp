/*
 * Derives the program's file paths, the user name and two switches from registry settings under
 * ProgramKey and SystemControlKey. Paths are built by plain concatenation of the program folder
 * and a file name, and the personal file borrows its extension from the common file's name. Two
 * helpers wrap the file system: one loads a whole file into a TextReader, the other creates a file
 * only when it is absent.
 */
#include "settings/FileLocations.h"

#include "settings/SettingsStore.h"

namespace tarvo {

std::string ProgramFolder(const Registry& registry) {
  return ReadSetting(registry, ProgramKey, "TarvoPath");
}

std::string CommonFileName(const Registry& registry) {
  return ReadSetting(registry, ProgramKey, "NomeCfg");
}

std::string CommonFilePath(const Registry& registry) {
  return ProgramFolder(registry) + CommonFileName(registry);
}

std::string PersonalFileExtension(const Registry& registry) {
  // Without any NomeCfg value the extension is ".cfg"; a NomeCfg that exists but has no extension
  // gives none.
  if (!SettingExists(registry, ProgramKey, "NomeCfg")) return ".cfg";
  const std::string name = CommonFileName(registry);
  // The last '.', '\\' or ':' decides: "conf\\tarvo.ini" ends on '.', giving ".ini", while
  // "v1.0\\tarvo" ends on '\\', giving "".
  const std::size_t last = name.find_last_of(".\\:");
  if (last == std::string::npos || name[last] != '.') return {};
  return name.substr(last);
}

std::string WindowsUserName(const Registry& registry) {
  return ReadSetting(registry, SystemControlKey, "Current User");
}

std::string PersonalFileName(const Registry& registry) {
  return WindowsUserName(registry) + PersonalFileExtension(registry);
}

std::string PersonalFilePath(const Registry& registry) {
  return ProgramFolder(registry) + PersonalFileName(registry);
}

bool IsMultiUser(const Registry& registry) {
  return ReadSetting(registry, ProgramKey, "MultiUser") == "1";
}

bool IsNotifySaturday(const Registry& registry) {
  return ReadSetting(registry, ProgramKey, "NotifySaturday") == "1";
}

std::string ProgramVersionText() { return "2000.0016"; }

int OpenTextForReading(const FileSystem& files, const std::string& path, TextReader& reader) {
  std::string bytes;
  const int error = files.ReadWholeFile(path, bytes);
  if (error != kFileOk) {
    // A failed read resets the reader, so no lines of an earlier file stay readable.
    reader = TextReader();
    return error;
  }
  reader = TextReader(std::move(bytes));
  return kFileOk;
}

void CreateEmptyFileIfMissing(FileSystem& files, const std::string& path) {
  if (files.FileExists(path)) return;
  (void)files.CreateEmptyFile(path);
}

}  // namespace tarvo
