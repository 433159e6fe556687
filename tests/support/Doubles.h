#pragma once
// Test doubles of the platform: an in-memory registry, a fixed clock, and services that record what
// the program asked of them. Dialogs answer from a script and record every text shown.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/posix/PosixFileSystem.h"

namespace tarvo::test {

class FakeRegistry : public Registry {
 public:
  bool KeyExists(const std::string& key) const override;
  std::optional<std::string> ReadValue(const std::string& key,
                                       const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name,
                  const std::string& text) override;
  bool writable = true;

 private:
  // Upper-cased key -> upper-cased name -> text.
  std::map<std::string, std::map<std::string, std::string>> keys_;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(int today = DayNumberFromDate(2000, 6, 15)) : today(today) {}
  int Today() const override { return today; }
  void Set(int year, int month, int day) { today = DayNumberFromDate(year, month, day); }
  int today;
};

class RecordingSound : public Sound {
 public:
  void PlayWave(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
};

class RecordingPrograms : public Programs {
 public:
  void Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
  }
  std::vector<StartedProgram> started;
};

class RecordingShell : public Shell {
 public:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return answer;
  }
  std::vector<std::string> opened;
  bool answer = true;
};

class ScriptedDialogs : public Dialogs {
 public:
  void ShowWarning(const std::string& text) override { warnings.push_back(text); }
  bool AskConfirmation(const std::string& text) override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& startFolder) override;
  std::optional<std::string> ChooseFolder(const std::string& caption,
                                          const std::string& root) override;

  std::vector<std::string> warnings;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> confirmationAnswers;  // No when the script runs out
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<std::string>> folderAnswers;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // The folder with its final "/".
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

// Every double together, with real files.
struct TestPlatform {
  FakeRegistry registry;
  PosixFileSystem files;
  FakeClock clock;
  RecordingSound sound;
  RecordingPrograms programs;
  RecordingShell shell;
  ScriptedDialogs dialogs;
  Platform platform{registry, files, clock, sound, programs, shell, dialogs, SystemInfo{}};
};

}  // namespace tarvo::test
