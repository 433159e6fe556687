#pragma once
// The small services of the desktop the program acts on: clock, sound, started programs, the shell's
// "open" and the modal boxes. All texts are program text (Windows-1252 bytes).
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's local date as a day number counted from 30/12/1899.
  virtual int Today() const = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts playing the wave file and returns at once; a sound still playing stops. When the file
  // cannot be played the desktop's alert sound is given instead.
  virtual void PlayWave(const std::string& path) = 0;
};

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts the program with these arguments, without a shell and without waiting. Failures are
  // silent.
  virtual void Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document, an address or a mailto: link with the desktop's default application.
  // False when nothing could be opened.
  virtual bool Open(const std::string& target) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal warning box with one OK button (the error reports).
  virtual void ShowWarning(const std::string& text) = 0;
  // A modal Yes/No question; true for Yes.
  virtual bool AskConfirmation(const std::string& text) = 0;
  // A plain modal message box headed by the application title.
  virtual void ShowMessage(const std::string& text) = 0;
  // Open-file dialog: filter as "Description|*.ext|...", start folder. Empty when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                                    const std::string& startFolder) = 0;
  // Folder browser with a caption and a root. Empty when cancelled.
  virtual std::optional<std::string> ChooseFolder(const std::string& caption,
                                                  const std::string& root) = 0;
};

}  // namespace tarvo
