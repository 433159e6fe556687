/*
 * Lists, for a month or a year, each reminder of AllReminders that TestOccurrence shows for that
 * period. Each gets one line with its stored date, the days left and its phrase. The message list
 * is emptied first, so the box shows only this overview.
 */
#include "engine/Overview.h"

#include <cmath>

#include "platform/Dates.h"
#include "store/ReminderLine.h"

namespace tarvo {
namespace {

constexpr int kDaysUnit = 109;  // " gg"

// "25/12/1999 (193 gg): natale": the stored date with its own year, the days left, the phrase.
std::string OverviewLine(const tmem& reminder, const std::string& daysLeftText,
                         const Dictionary& dictionary, char dateSeparator) {
  // Floor drops any time fraction, and the date keeps the stored year, not the year of the
  // occurrence.
  const int stored = static_cast<int>(std::floor(reminder.data));
  return FormatDateText(stored, dateSeparator) + " (" + daysLeftText + dictionary.Text(kDaysUnit) +
         "): " + DisplayPhrase(reminder.frase());
}

}  // namespace

void ShowOverview(Period period, const Platform& platform, const Dictionary& dictionary,
                  ReminderLists& lists, const DailyCheckRun& run, MessageBoxView& box) {
  // 1.
  lists.MessageList.clear();
  // 2.
  for (const tmem* reminder : lists.AllReminders) {
    std::string daysLeftText;
    bool due = false;
    // Only shown counts here, and it includes the catch-up rule, so an occurrence passed since the
    // last start is also listed, with a negative day count.
    const bool shown =
        TestOccurrence(*reminder, period, run.today, run.daysSinceLastStart, daysLeftText, due);
    if (shown)
      lists.MessageList.push_back(
          OverviewLine(*reminder, daysLeftText, dictionary, platform.system.dateSeparator));
  }
  // 3.
  FillMessageBox(lists.MessageList, box);
}

}  // namespace tarvo
