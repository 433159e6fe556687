#pragma once
// Every setting is a named text value under a key of the machine registry. Nothing is cached: each
// call reads the registry afresh, so a change made by another running copy is seen at once.
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace tarvo {

inline constexpr const char* ProgramKey = "SOFTWARE\\Belvasi\\Tarvo2000";
inline constexpr const char* RunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char* EarlierProductKey = "SOFTWARE\\Belvasi\\Tarvo";

// Empty when the key or the value is missing.
std::string ReadSetting(const Registry& registry, const std::string& key, const std::string& name);
// Creates the key when needed; a write that cannot be made is skipped silently.
void WriteSetting(Registry& registry, const std::string& key, const std::string& name,
                  const std::string& text);
// True for an existing value, also an empty one.
bool SettingExists(const Registry& registry, const std::string& key, const std::string& name);
bool SettingsKeyExists(const Registry& registry, const std::string& key);
// True when a required value is missing or a path it names does not exist.
bool SettingsIncomplete(const Registry& registry, const FileSystem& files);

}  // namespace tarvo
