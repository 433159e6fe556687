/*
 * Reads and writes settings through a Registry, turning a missing value into empty text and
 * dropping write failures, and checks whether the program's configuration under ProgramKey is
 * complete enough to use.
 */
#include "settings/SettingsStore.h"

namespace tarvo {

std::string ReadSetting(const Registry& registry, const std::string& key,
                        const std::string& name) {
  return registry.ReadValue(key, name).value_or(std::string());
}

void WriteSetting(Registry& registry, const std::string& key, const std::string& name,
                  const std::string& text) {
  // A registry that cannot be written leaves the consequences to the callers (an incomplete
  // configuration at the next start); there is nobody to tell here.
  (void)registry.WriteValue(key, name, text);
}

bool SettingExists(const Registry& registry, const std::string& key, const std::string& name) {
  return registry.ReadValue(key, name).has_value();
}

bool SettingsKeyExists(const Registry& registry, const std::string& key) {
  return registry.KeyExists(key);
}

bool SettingsIncomplete(const Registry& registry, const FileSystem& files) {
  static const char* const kRequired[] = {"AutoErase", "BackColor",   "ForeColor", "Language",
                                          "LastDate",  "LastStart",   "Playboolean",
                                          "Playsound", "MultiUser",   "NotifySaturday"};
  // Every check runs, with no early return; the result only records whether any of them failed.
  bool incomplete = false;
  for (const char* name : kRequired) {
    if (!SettingExists(registry, ProgramKey, name)) incomplete = true;
  }
  const std::string folder = ReadSetting(registry, ProgramKey, "TarvoPath");
  // File names are appended to TarvoPath as they stand, so "/opt/tarvo/" with "tarvo.cfg" is
  // checked as "/opt/tarvo/tarvo.cfg".
  if (folder.empty() || !files.FolderExists(folder)) incomplete = true;
  const std::string common = ReadSetting(registry, ProgramKey, "NomeCfg");
  // An empty name is refused first, since the folder plus an empty name would test the folder
  // itself.
  if (common.empty() || !files.FileExists(folder + common)) incomplete = true;
  const std::string program = ReadSetting(registry, ProgramKey, "NomeTarvoEXE");
  if (program.empty() || !files.FileExists(folder + program)) incomplete = true;
  // Like the listed values, ShowSplash only has to exist; an empty value passes.
  if (!SettingExists(registry, ProgramKey, "ShowSplash")) incomplete = true;
  return incomplete;
}

}  // namespace tarvo
