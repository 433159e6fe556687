#pragma once
// The daily check: every loaded reminder through the occurrence test for today, one sentence per
// shown reminder in the message list, its attachments played or opened, the Saturday line, the
// start-up sound decision, and the message box filled. It never ends the program itself: an
// automatic start with nothing to show comes back with exit code 3 for the caller to act on.
#include <optional>
#include <string>
#include <vector>

#include "i18n/Dictionary.h"
#include "platform/Platform.h"
#include "store/Reminder.h"
#include "store/ReminderLists.h"

namespace tarvo {

// The main window's message box as the check leaves it. Height and font height come from the
// window (153 and 13 pixels as laid out); lines and scroll bar are set by FillMessageBox.
struct MessageBoxView {
  int height = 153;
  int fontHeight = 13;
  std::vector<std::string> lines;
  bool scrollBar = false;
};

// What one run of the daily check needs to know about the run of the program.
struct DailyCheckRun {
  int today = 0;                // day number
  int daysSinceLastStart = 0;   // set by the launch rules
  bool automaticStart = false;  // the first argument is exactly "/1"
  // Once the main window has been shown (a refresh, the start-up run again after the
  // configurator), nothing to show leaves the box empty instead of ending the program.
  bool windowShown = false;
};

struct DailyCheckResult {
  bool playStartupSound = false;  // the caller plays the file of "Playsound"
  std::optional<int> exitCode;    // 3: end the program now; the box was not filled
};

struct NotifyResult {
  bool shown = false;
  bool noWave = true;  // false when an attached wave file was played
  bool due = false;
};

// Lines that fit in the box: its height over the font's character height, minus 2.
int LinesThatFit(int boxHeight, int fontHeight);
// Shows the message list in the box: its lines in order, and a vertical scroll bar when the list
// has as many lines as fit, or more.
void FillMessageBox(const std::vector<std::string>& messageList, MessageBoxView& box);

// True for an attached name that is played as a sound: it contains ".wav" in any letter case.
bool IsWaveName(const std::string& name);

// One reminder for today: when shown, plays or opens its attachments and appends its sentence to
// the message list.
NotifyResult NotifyReminder(const tmem& reminder, Platform& platform, const Dictionary& dictionary,
                            const DailyCheckRun& run, std::vector<std::string>& messageList);

// The whole check over AllReminders, appending to the lists' message list.
DailyCheckResult RunDailyCheck(Platform& platform, const Dictionary& dictionary,
                               ReminderLists& lists, const DailyCheckRun& run, MessageBoxView& box);

}  // namespace tarvo
