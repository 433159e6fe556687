#pragma once
// Where the program's files are, who the user is, and the two switches that shape what is loaded.
// Paths are plain concatenations: the program folder carries its final delimiter.
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "settings/TextFile.h"

namespace tarvo {

inline constexpr const char* SystemControlKey = "System\\CurrentControlSet\\Control";

std::string ProgramFolder(const Registry& registry);
std::string CommonFileName(const Registry& registry);
std::string CommonFilePath(const Registry& registry);
std::string PersonalFileExtension(const Registry& registry);
std::string WindowsUserName(const Registry& registry);
// The personal file's name without its folder: user name and extension.
std::string PersonalFileName(const Registry& registry);
std::string PersonalFilePath(const Registry& registry);
bool IsMultiUser(const Registry& registry);
bool IsNotifySaturday(const Registry& registry);
std::string ProgramVersionText();

// 0 with the reader open on the file's lines, otherwise the system's error number.
int OpenTextForReading(const FileSystem& files, const std::string& path, TextReader& reader);
// A failed creation stays silent: the file is then simply missing.
void CreateEmptyFileIfMissing(FileSystem& files, const std::string& path);

}  // namespace tarvo
