#pragma once
// The machine registry (HKEY_LOCAL_MACHINE) as the program sees it: keys given as paths relative to
// the root with "\" between components, string values only, names matched without regard to case.
#include <optional>
#include <string>

namespace tarvo {

class Registry {
 public:
  virtual ~Registry() = default;
  virtual bool KeyExists(const std::string& key) const = 0;
  // Empty when the key or the value does not exist; an empty value gives an empty string.
  virtual std::optional<std::string> ReadValue(const std::string& key,
                                               const std::string& name) const = 0;
  // Creates the key and its parents when needed. False when the store cannot be written.
  virtual bool WriteValue(const std::string& key, const std::string& name,
                          const std::string& text) = 0;
};

}  // namespace tarvo
