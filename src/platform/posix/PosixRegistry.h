#pragma once
// The machine registry kept in one REGEDIT4 text file (Windows-1252, CR LF line ends). Every call
// reads the file afresh; a write holds an exclusive lock on a companion lock file while it re-reads
// the file and replaces it atomically, so copies of the program running at the same time never
// lose each other's writes.
#include <optional>
#include <string>

#include "platform/Registry.h"

namespace tarvo {

// $TARVO2000_REGISTRY when set, else $XDG_CONFIG_HOME/tarvo2000/hklm.reg, else
// ~/.config/tarvo2000/hklm.reg. A system path (UTF-8).
std::string RegistryFilePath();

class PosixRegistry : public Registry {
 public:
  // The file at RegistryFilePath().
  PosixRegistry();
  // The file at systemPath (UTF-8).
  explicit PosixRegistry(std::string systemPath);

  const std::string& FilePath() const { return path_; }

  bool KeyExists(const std::string& key) const override;
  std::optional<std::string> ReadValue(const std::string& key,
                                       const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name,
                  const std::string& text) override;

 private:
  // The value as the file holds it, without the system values that stand in for missing ones.
  std::optional<std::string> StoredInFile(const std::string& key, const std::string& name) const;
  std::string path_;
};

}  // namespace tarvo
