/*
 * Checks the calendar helpers. Day numbers count from a fixed day 0 and convert back to year,
 * month and day. Week days are numbered from Sunday as 1, and leap years follow the Gregorian
 * rules. Dates are formatted as day, month and year text with a chosen separator, and that text is
 * parsed back.
 */
#include "platform/Dates.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Dates, DayNumbersFollowTheProgramsEpoch) {
  EXPECT_EQ(DayNumberFromDate(1899, 12, 30), 0);
  EXPECT_EQ(DayNumberFromDate(1900, 1, 1), 2);
  EXPECT_EQ(DayNumberFromDate(2000, 6, 15), 36692);
  // Day numbers go negative before day 0 and still work as far back as year 1.
  EXPECT_EQ(DayNumberFromDate(1, 1, 1), -693593);
  // Each number must survive the round trip through DateFromDayNumber and back. The set covers the
  // earliest year-1 value, both sides of day 0 and a large positive value.
  for (int n : {-693593, -1, 0, 1, 36692, 2958465}) {
    const CalendarDate c = DateFromDayNumber(n);
    EXPECT_EQ(DayNumberFromDate(c.year, c.month, c.day), n);
  }
}

TEST(Dates, WeekDaysRunFromSundayOne) {
  // Day 0 falls on a Saturday, which is 7 when Sunday counts as 1.
  EXPECT_EQ(WeekDay(DayNumberFromDate(1899, 12, 30)), 7);  // Saturday
  EXPECT_EQ(WeekDay(DayNumberFromDate(2000, 6, 15)), 5);   // Thursday
  EXPECT_EQ(WeekDay(DayNumberFromDate(2000, 12, 17)), 1);  // Sunday
  EXPECT_EQ(WeekDay(DayNumberFromDate(1800, 1, 1)), 4);    // Wednesday, before day 0
}

TEST(Dates, GregorianRules) {
  EXPECT_TRUE(IsValidCalendarDate(2000, 2, 29));
  EXPECT_FALSE(IsValidCalendarDate(1900, 2, 29));
  EXPECT_FALSE(IsValidCalendarDate(1999, 2, 29));
  EXPECT_FALSE(IsValidCalendarDate(1999, 13, 1));
  EXPECT_FALSE(IsValidCalendarDate(1999, 4, 31));
  // Month 0 is out of range and yields 0 days rather than failing.
  EXPECT_EQ(GregorianDaysInMonth(2001, 0), 0);
}

TEST(Dates, DateTextHasTwoDigitDayAndMonth) {
  EXPECT_EQ(FormatDateText(DayNumberFromDate(2001, 2, 14), '/'), "14/02/2001");
  // A year below 1000 is padded with zeros to four digits.
  EXPECT_EQ(FormatDateText(DayNumberFromDate(5, 3, 1), '.'), "01.03.0005");
}

TEST(Dates, DateTextReadsBack) {
  struct Case {
    const char* text;
    char separator;
    bool valid;
    int year, month, day;
  };
  // Valid text may drop the leading zeros of day and month but needs a four-digit year. These all
  // fail: the wrong separator, a trailing blank, a two-digit year, a three-digit day, a five-digit
  // year, day 0, month 13, year 0, empty text and an impossible leap day.
  const Case cases[] = {
      {"14/02/2001", '/', true, 2001, 2, 14}, {"1.3.0005", '.', true, 5, 3, 1},
      {"29/02/2000", '/', true, 2000, 2, 29}, {"29/02/1900", '/', false, 0, 0, 0},
      {"14.02.2001", '/', false, 0, 0, 0},    {"14/02/01", '/', false, 0, 0, 0},
      {"14/02/2001 ", '/', false, 0, 0, 0},   {"", '/', false, 0, 0, 0},
      {"xx", '/', false, 0, 0, 0},            {"00/01/2000", '/', false, 0, 0, 0},
      {"01/13/2000", '/', false, 0, 0, 0},    {"01/01/0000", '/', false, 0, 0, 0},
      {"001/01/2000", '/', false, 0, 0, 0},   {"01/01/20000", '/', false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int day = -1;
    ASSERT_EQ(ParseDateText(c.text, c.separator, day), c.valid) << c.text;
    // The day is compared only for valid text; what a failed parse leaves in it is not checked.
    if (c.valid) {
      EXPECT_EQ(day, DayNumberFromDate(c.year, c.month, c.day)) << c.text;
    }
  }
}

}  // namespace
}  // namespace tarvo
