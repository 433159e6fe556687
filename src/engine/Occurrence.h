#pragma once
// The occurrence test: whether a reminder is to be shown for a period, and how many days are left
// until its occurrence. Pure arithmetic on whole day numbers (counted from 30/12/1899); today and
// the days since the previous start are handed in by the caller.
#include <cstdint>
#include <optional>
#include <string>

#include "store/Reminder.h"

namespace tarvo {

// The periods the test knows; the numbers are those the callers pass around.
enum class Period : int { Month = 0, Year = 1, Today = 2 };

struct DayRecord {
  std::uint16_t Day = 0;
  std::uint16_t Month = 0;
  std::uint16_t Year = 0;
};

// 31, 28 or 29, 31, 30, ... for months 1 to 12, with every fourth year a leap year (no exception
// for centuries); 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

// All zeros for a day number outside the years 1 to 9999 (see IsCalendarDay).
DayRecord DecodeDayRecord(int dayNumber);
// Empty when the day does not exist in that month of the (Gregorian) calendar, or the year lies
// outside 1 to 9999.
std::optional<int> EncodeDayRecord(const DayRecord& record);
// True for the day numbers of 01/01/0001 to 31/12/9999, the dates the program can write.
bool IsCalendarDay(std::int64_t dayNumber);

// The test of one reminder for one period. Returns shown; due is false on entry and holds the
// decision without the catch-up rule on return; daysLeftText is the days from today to the
// occurrence in decimal ("15", "0", "-2"). A reminder or today outside the calendar years 1 to 9999
// is not shown and gets an empty days-left text.
bool TestOccurrence(const tmem& reminder, Period period, int today, int daysSinceLastStart,
                    std::string& daysLeftText, bool& due);

}  // namespace tarvo
