/*
 * Implements the test doubles. FakeRegistry stores keys and value names upper-cased in nested
 * maps, so lookups ignore case. ScriptedDialogs logs every question and answers from its queues,
 * with a fixed default once a queue is empty. TempFolder makes a unique folder with mkdtemp, reads
 * and writes whole files as raw bytes, and removes the folder when destroyed.
 */
#include "support/Doubles.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvo::test {
namespace {

std::string Upper(std::string s) {
  // Each byte goes through unsigned char so that values above 127 are never passed to toupper as
  // negative numbers.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

template <typename T>
T PopOr(std::deque<T>& q, T fallback) {
  if (q.empty()) return fallback;
  T v = q.front();
  q.pop_front();
  return v;
}

}  // namespace

bool FakeRegistry::KeyExists(const std::string& key) const {
  const std::string k = Upper(key);
  return std::any_of(keys_.begin(), keys_.end(), [&](const auto& entry) {
    // A key also exists when any stored key lies below it. Requiring the following backslash keeps
    // "A" from matching a stored "AB".
    return entry.first == k || entry.first.rfind(k + "\\", 0) == 0;
  });
}

std::optional<std::string> FakeRegistry::ReadValue(const std::string& key,
                                                   const std::string& name) const {
  const auto k = keys_.find(Upper(key));
  // A missing key and a missing value name both give nullopt.
  if (k == keys_.end()) return std::nullopt;
  const auto v = k->second.find(Upper(name));
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

bool FakeRegistry::WriteValue(const std::string& key, const std::string& name,
                              const std::string& text) {
  // With writable false, every write fails and nothing is stored.
  if (!writable) return false;
  keys_[Upper(key)][Upper(name)] = text;
  return true;
}

bool ScriptedDialogs::AskConfirmation(const std::string& text) {
  questions.push_back(text);
  // Once the scripted answers run out, every confirmation is answered No.
  return PopOr(confirmationAnswers, false);
}

std::optional<std::string> ScriptedDialogs::ChooseOpenFile(const std::string& filter,
                                                           const std::string& startFolder) {
  questions.push_back("open file: " + filter + " in " + startFolder);
  return PopOr(fileAnswers, std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::ChooseFolder(const std::string& caption,
                                                         const std::string& root) {
  questions.push_back("folder: " + caption + " in " + root);
  return PopOr(folderAnswers, std::optional<std::string>());
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so the string must be mutable and ends up
  // holding the new folder's name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // The trailing '/' lets File() and Write() simply append a name.
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing if removal fails.
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  // Binary mode and truncation make the file hold exactly these bytes, "\r\n" included.
  std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream s;
  // Copies the whole file through its buffer as raw bytes.
  s << in.rdbuf();
  return s.str();
}

}  // namespace tarvo::test
