#pragma once
// Calendar arithmetic on day numbers counted from 30/12/1899 (day 0), proleptic Gregorian.
#include <string>
#include <string_view>

namespace tarvo {

struct CalendarDate {
  int year = 1899;
  int month = 12;
  int day = 30;
};

bool IsGregorianLeapYear(int year);
int GregorianDaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidCalendarDate(int year, int month, int day);
// The day must be valid (IsValidCalendarDate).
int DayNumberFromDate(int year, int month, int day);
CalendarDate DateFromDayNumber(int dayNumber);
// Sunday = 1 ... Saturday = 7.
int WeekDay(int dayNumber);
// "dd/mm/yyyy" with the given separator.
std::string FormatDateText(int dayNumber, char separator);
// Reads a date text "dd/mm/yyyy" with the given separator (one or two digits for day and month,
// four for the year). False when the text is not an existing date in that form.
bool ParseDateText(std::string_view text, char separator, int& dayNumber);

}  // namespace tarvo
