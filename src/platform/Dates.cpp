/*
 * Converts between calendar dates and day numbers by shifting std::chrono's days since 1/1/1970 by
 * 25569, and writes and reads the dd/mm/yyyy text form. ParseDateText checks the shape with
 * ReadNumber and the date with IsValidCalendarDate before calling DayNumberFromDate, which needs a
 * valid date.
 */
#include "platform/Dates.h"

#include <chrono>
#include <cstdio>

namespace tarvo {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// 30/12/1899 counted from the Unix epoch.
constexpr int kEpochShift = -25569;

}  // namespace

bool IsGregorianLeapYear(int y) { return year{y}.is_leap(); }

int GregorianDaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return (m == 2 && IsGregorianLeapYear(y)) ? 29 : kDays[m - 1];
}

bool IsValidCalendarDate(int y, int m, int d) {
  // A month outside 1..12 gives 0 days, so no day passes the check.
  return y >= -32767 && y <= 32767 && d >= 1 && d <= GregorianDaysInMonth(y, m);
}

int DayNumberFromDate(int y, int m, int d) {
  const sys_days days{year_month_day{year{y}, month{static_cast<unsigned>(m)},
                                     day{static_cast<unsigned>(d)}}};
  // Subtracting the negative shift adds 25569: 1/1/1970 is Unix day 0 and so day number 25569.
  return static_cast<int>(days.time_since_epoch().count()) - kEpochShift;
}

CalendarDate DateFromDayNumber(int dayNumber) {
  const year_month_day ymd{sys_days{std::chrono::days{dayNumber + kEpochShift}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int WeekDay(int dayNumber) {
  // Day 0 was a Saturday (7).
  int r = (dayNumber + 6) % 7;
  // C++ keeps the sign of the dividend: day -7 gives -1, raised to 6, so 7, a Saturday like day 0.
  if (r < 0) r += 7;
  return r + 1;
}

std::string FormatDateText(int dayNumber, char separator) {
  const CalendarDate c = DateFromDayNumber(dayNumber);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", c.day, separator, c.month, separator, c.year);
  return buf;
}

namespace {

// Reads 1..maxDigits decimal digits at pos; false when there are none or more than maxDigits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits,
                std::size_t maxDigits, int& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // Stops at the first digit beyond maxDigits, so with 4 and 4 a five-digit year fails rather
    // than being cut short.
    if (pos - start == maxDigits) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos - start >= minDigits;
}

}  // namespace

bool ParseDateText(std::string_view text, char separator, int& dayNumber) {
  std::size_t pos = 0;
  int d = 0;
  int m = 0;
  int y = 0;
  if (!ReadNumber(text, pos, 1, 2, d)) return false;
  if (pos >= text.size() || text[pos++] != separator) return false;
  if (!ReadNumber(text, pos, 1, 2, m)) return false;
  if (pos >= text.size() || text[pos++] != separator) return false;
  if (!ReadNumber(text, pos, 4, 4, y)) return false;
  // Trailing characters, year 0000 and dates such as 31/02/2024 are rejected; "5/3/2024" passes as
  // d 5, m 3, y 2024.
  if (pos != text.size() || y < 1 || !IsValidCalendarDate(y, m, d)) return false;
  dayNumber = DayNumberFromDate(y, m, d);
  return true;
}

}  // namespace tarvo
