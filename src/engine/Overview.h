#pragma once
// The month and year overviews: the message box lists the reminders that come up in the current
// month or year, with their stored date and the days left. Only shows: no attachment, no sound,
// no Saturday line, never an end of the program.
#include "engine/DailyCheck.h"
#include "engine/Occurrence.h"

namespace tarvo {

// Empties the message list, appends one line per reminder of AllReminders shown for the period
// (Period::Month or Period::Year), and fills the box.
void ShowOverview(Period period, const Platform& platform, const Dictionary& dictionary,
                  ReminderLists& lists, const DailyCheckRun& run, MessageBoxView& box);

}  // namespace tarvo
