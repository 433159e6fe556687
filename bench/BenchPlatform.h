/*
 * Gives the benchmarks a Platform built from a case-insensitive settings table kept in a map, the
 * real POSIX file system, a clock fixed to one day, and one object that answers every sound,
 * program, shell and dialog request by doing nothing or declining. BenchPlatform owns all of these
 * and passes references to them to its Platform member, so that member must stay declared after
 * the members it points to. Warnings are only counted, so a benchmark can fail a run whose load
 * showed any.
 */
#pragma once
// The platform for the benchmarks: real files, a settings table in memory, a fixed clock, and
// services that do nothing (a benchmark shows no boxes and plays no sounds).
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/Platform.h"
#include "platform/posix/PosixFileSystem.h"

namespace tarvo::bench {

class MemoryRegistry : public Registry {
 public:
  // True when any stored entry's combined key begins with the upper-cased key followed by '|', so
  // a key under which no value was ever written reports absent.
  bool KeyExists(const std::string& key) const override {
    const std::string prefix = Upper(key) + "|";
    return std::any_of(values_.begin(), values_.end(),
                       [&](const auto& entry) { return entry.first.rfind(prefix, 0) == 0; });
  }
  std::optional<std::string> ReadValue(const std::string& key,
                                       const std::string& name) const override {
    const auto it = values_.find(Upper(key) + "|" + Upper(name));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool WriteValue(const std::string& key, const std::string& name,
                  const std::string& text) override {
    // Entries are stored upper-cased as "KEY|NAME", so "Tarvo"/"x" and "TARVO"/"X" address one
    // entry; a later write replaces the earlier text.
    values_[Upper(key) + "|" + Upper(name)] = text;
    return true;
  }

 private:
  static std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }
  std::map<std::string, std::string> values_;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(int today) : today_(today) {}
  int Today() const override { return today_; }

 private:
  int today_;
};

class Silence : public Sound, public Programs, public Shell, public Dialogs {
 public:
  void PlayWave(const std::string&) override {}
  void Start(const std::string&, const std::vector<std::string>&) override {}
  bool Open(const std::string&) override { return false; }
  void ShowWarning(const std::string&) override { ++warnings; }
  bool AskConfirmation(const std::string&) override { return false; }
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  long long warnings = 0;
};

struct BenchPlatform {
  explicit BenchPlatform(int today) : clock(today) {}
  MemoryRegistry registry;
  PosixFileSystem files;
  FixedClock clock;
  Silence silence;
  Platform platform{registry, files, clock, silence, silence, silence, silence, SystemInfo{}};
};

}  // namespace tarvo::bench
