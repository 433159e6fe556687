/*
 * Tests TestOccurrence, which decides for one reminder, one period and one day whether the
 * reminder is shown and due, and writes the days left as text. It also tests the calendar helpers
 * this decision rests on. A table of cases on Thursday 15 June 2000 covers the reminder kinds in
 * the today, month and year views. A second table walks every day up to 31 December to find which
 * days a Christmas reminder is announced for a given notice and cadence. Other tests push leap
 * days, the calendar's edges, non-finite dates and 32-bit extremes of notice, cadence and gap
 * through the same call.
 */
#include "engine/Occurrence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "platform/Dates.h"

namespace tarvo {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

int Day(int y, int m, int d) {
  return DayNumberFromDate(y, m, d);
}

// Builds a reminder from a kind letter, a date, and a notice and cadence in days; the cadence
// defaults to 1.
tmem Reminder(char tipo, int y, int m, int d, std::int32_t notice, std::int32_t cadence = 1) {
  tmem r;
  r.tipo = tipo;
  r.data = Day(y, m, d);
  r.preavviso = notice;
  r.cadenza = cadence;
  return r;
}

struct Result {
  bool shown;
  bool due;
  std::string daysLeft;
};

// due and daysLeft start as true and "unset", so tests also see that TestOccurrence writes both
// even when it answers not shown. The out-of-calendar test relies on this to see the empty text.
Result Check(const tmem& r, Period period, int today, int sinceLastStart = 0) {
  Result res{false, true, "unset"};
  res.shown = TestOccurrence(r, period, today, sinceLastStart, res.daysLeft, res.due);
  return res;
}

// Every table case is measured from this day. 1 June 2000, used by the weekly rows, is two weeks
// earlier and so also a Thursday.
const int kJune15 = Day(2000, 6, 15);  // a Thursday

struct Case {
  const char* name;
  tmem reminder;
  Period period;
  int sinceLastStart;
  bool shown;
  bool due;
  const char* daysLeft;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class OccurrenceOnJune15 : public testing::TestWithParam<Case> {};

TEST_P(OccurrenceOnJune15, GivesTheDecisionAndTheDaysLeft) {
  const Case& c = GetParam();
  const Result r = Check(c.reminder, c.period, kJune15, c.sinceLastStart);
  EXPECT_EQ(r.shown, c.shown);
  EXPECT_EQ(r.due, c.due);
  EXPECT_EQ(r.daysLeft, c.daysLeft);
}

// Days from 15 June: 13 June is -2, which a gap of 3 covers but a gap of 2 or a negative gap does
// not. In the month view, 10 July with 10 days' notice starts announcing on 30 June and is listed,
// while 11 July starts on 1 July and is not. In the year view, 5 January 2001 starts on 26
// December and is listed, while 12 January starts on 2 January and is not.
const Case kJuneCases[] = {
    {"WeeklyOnItsWeekday", Reminder('S', 2000, 6, 1, 0), Period::Today, 0, true, true, "0"},
    {"AppointmentTwoDaysAgo", Reminder('M', 2000, 6, 13, 0), Period::Today, 0, false, false, "-2"},
    {"AppointmentTwoDaysAgoCaughtUp", Reminder('M', 2000, 6, 13, 0), Period::Today, 3, true, false,
     "-2"},
    {"AppointmentTwoDaysAgoGapTooShort", Reminder('M', 2000, 6, 13, 0), Period::Today, 2, false,
     false, "-2"},
    {"AppointmentTwoDaysAgoNegativeGap", Reminder('M', 2000, 6, 13, 0), Period::Today, -5, false,
     false, "-2"},
    {"BannerReached", Reminder('B', 2000, 1, 1, 0), Period::Today, 0, true, true, "0"},
    {"BannerNotYetReached", Reminder('B', 2000, 6, 20, 3), Period::Today, 0, false, false, "5"},
    {"BirthdayLaterThisMonth", Reminder('C', 1990, 6, 20, 10), Period::Month, 0, true, true, "5"},
    {"BirthdayEarlierThisMonth", Reminder('C', 1990, 6, 10, 10), Period::Month, 0, false, false,
     "-5"},
    {"AppointmentNoticeBeginsInJune", Reminder('M', 2000, 7, 5, 10), Period::Month, 0, true, true,
     "20"},
    {"AppointmentNoticeBeginsOnJune30", Reminder('M', 2000, 7, 10, 10), Period::Month, 0, true,
     true, "25"},
    {"AppointmentNoticeBeginsInJuly", Reminder('M', 2000, 7, 11, 10), Period::Month, 0, false,
     false, "26"},
    {"AnniversaryThisMonth", Reminder('A', 2000, 5, 20, 10), Period::Month, 0, true, true, "5"},
    {"AnniversaryCadenceStepBeforeWindow", Reminder('A', 2000, 5, 20, 30, 30), Period::Month, 0,
     false, false, "5"},
    {"ChristmasInTheYear", Reminder('C', 1999, 12, 25, 10), Period::Year, 0, true, true, "193"},
    {"NewYearPassed", Reminder('C', 1990, 1, 1, 10), Period::Year, 0, false, false, "-166"},
    {"AppointmentNoticeBeginsThisYear", Reminder('M', 2001, 1, 5, 10), Period::Year, 0, true, true,
     "204"},
    {"AppointmentNoticeBeginsNextYear", Reminder('M', 2001, 1, 12, 10), Period::Year, 0, false,
     false, "211"},
    // A day the target month lacks is tested on the month's last day.
    {"AnniversaryOn31stInJune", Reminder('A', 2000, 1, 31, 20), Period::Today, 0, true, true, "15"},
    {"AnniversaryOn31stInJuneMonthView", Reminder('A', 2000, 1, 31, 0), Period::Month, 0, true,
     true, "15"},
    // A cadence of 0 counts as 1.
    {"CadenceZeroDaily", Reminder('C', 1990, 6, 20, 10, 0), Period::Today, 0, true, true, "5"},
    {"CadenceZeroMonth", Reminder('M', 2000, 7, 5, 10, 0), Period::Month, 0, true, true, "20"},
    // A future stored date is a single occurrence on that date, whatever the kind.
    {"FutureBannerIsOneDay", Reminder('B', 2000, 6, 17, 5), Period::Today, 0, true, true, "2"},
    {"FutureAnniversaryIsOneDay", Reminder('A', 2000, 8, 15, 10), Period::Year, 0, true, true,
     "61"},
    // Letters other than A, B, C and S are appointments.
    {"UnknownLetterIsAnAppointment", Reminder('X', 2000, 6, 13, 0), Period::Today, 0, false, false,
     "-2"},
};

INSTANTIATE_TEST_SUITE_P(Table, OccurrenceOnJune15, testing::ValuesIn(kJuneCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// The month view: 31 June does not exist, so June's anniversary of the 31st is the 30th (the
// row above). A 31-day month keeps the 31st.
TEST(Occurrence, AnniversaryOn31stInA31DayMonth) {
  // 31 January's anniversary keeps the 31st in July, so on 31 July it is 0 days away.
  const Result r = Check(Reminder('A', 2000, 1, 31, 0), Period::Today, Day(2000, 7, 31));
  EXPECT_TRUE(r.shown);
  EXPECT_EQ(r.daysLeft, "0");
}

TEST(Occurrence, BirthdayOn29FebruaryInACommonYearFallsOn28) {
  // On 20 February 2001 the birthday falls on the 28th, 8 days ahead, and by 1 March it is past.
  // In 2004 it falls on the 29th again.
  const tmem leapling = Reminder('C', 1996, 2, 29, 10);
  EXPECT_EQ(Check(leapling, Period::Today, Day(2001, 2, 20)).daysLeft, "8");
  EXPECT_TRUE(Check(leapling, Period::Today, Day(2001, 2, 28)).due);
  EXPECT_FALSE(Check(leapling, Period::Today, Day(2001, 3, 1)).shown);
  EXPECT_TRUE(Check(leapling, Period::Today, Day(2004, 2, 29)).due);
  // 2100 is not a leap year although DaysInMonth says 29: the window ends on 28 February.
  EXPECT_EQ(Check(leapling, Period::Today, Day(2100, 2, 28)).daysLeft, "0");
  // Month view on 10 February 2100: 1 March with one day's notice starts announcing on 28
  // February, inside the month, while 2 March starts on 1 March.
  EXPECT_TRUE(Check(Reminder('M', 2100, 3, 1, 1), Period::Month, Day(2100, 2, 10)).shown);
  EXPECT_FALSE(Check(Reminder('M', 2100, 3, 2, 1), Period::Month, Day(2100, 2, 10)).shown);
}

// The daily check over a run of days: the set of days left on which the reminder is shown.
struct DailyRun {
  const char* name;
  std::int32_t notice;
  std::int32_t cadence;
  int fromMonth;  // the run covers fromMonth/2000 to December 2000
  std::set<int> shownOn;
};

void PrintTo(const DailyRun& r, std::ostream* os) {
  *os << r.name;
}

class ChristmasEveryDay : public testing::TestWithParam<DailyRun> {};

// For each day t, the days left are 25 December minus t, which turns negative after Christmas. The
// shown values are each d from 0 to the notice that the cadence divides, with a cadence of 0 taken
// as 1 and a negative notice leaving only 0. For example, notice 30 with cadence 7 gives 0, 7, 14,
// 21 and 28.
TEST_P(ChristmasEveryDay, IsShownOnTheNoticeDaysOnMultiplesOfTheCadence) {
  const DailyRun& run = GetParam();
  const tmem christmas = Reminder('C', 1999, 12, 25, run.notice, run.cadence);
  std::set<int> shownOn;
  for (int t = Day(2000, run.fromMonth, 1); t <= Day(2000, 12, 31); ++t) {
    const Result r = Check(christmas, Period::Today, t);
    EXPECT_EQ(std::stoi(r.daysLeft), Day(2000, 12, 25) - t);
    EXPECT_EQ(r.shown, r.due);  // no catch-up with a gap of 0
    if (r.shown) shownOn.insert(std::stoi(r.daysLeft));
  }
  EXPECT_EQ(shownOn, run.shownOn);
}

const DailyRun kDailyRuns[] = {
    {"Notice10", 10, 1, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"Notice10Cadence3", 10, 3, 12, {0, 3, 6, 9}},
    {"Notice30Cadence7", 30, 7, 11, {0, 7, 14, 21, 28}},
    {"CadenceLongerThanNotice", 5, 10, 11, {0}},
    {"NoNotice", 0, 1, 11, {0}},
    {"CadenceZeroIsOne", 3, 0, 12, {0, 1, 2, 3}},
    {"NegativeNotice", -4, 1, 12, {0}},
};

INSTANTIATE_TEST_SUITE_P(Table, ChristmasEveryDay, testing::ValuesIn(kDailyRuns),
                         [](const testing::TestParamInfo<DailyRun>& info) {
                           return std::string(info.param.name);
                         });

// On the 27th Christmas is 2 days past. A gap of 3 reaches back to it and a gap of 1 does not, and
// a caught-up reminder is never due.
TEST(Occurrence, CatchUpCoversTheDaysSinceThePreviousStart) {
  const tmem christmas = Reminder('C', 1999, 12, 25, 10);
  EXPECT_TRUE(Check(christmas, Period::Today, Day(2000, 12, 27), 3).shown);   // previous start 24th
  EXPECT_FALSE(Check(christmas, Period::Today, Day(2000, 12, 27), 1).shown);  // previous start 26th
  EXPECT_FALSE(Check(christmas, Period::Today, Day(2000, 12, 27), 3).due);
}

TEST(Occurrence, WeeklyReminderCountsToTheNextWeekday) {
  // A Thursday reminder with 6 days' notice: from Friday the 16th, the next Thursday is 22 June, 6
  // days ahead.
  const tmem thursdays = Reminder('S', 2000, 6, 1, 6);
  EXPECT_EQ(Check(thursdays, Period::Today, Day(2000, 6, 14)).daysLeft, "1");
  EXPECT_EQ(Check(thursdays, Period::Today, Day(2000, 6, 15)).daysLeft, "0");
  EXPECT_EQ(Check(thursdays, Period::Today, Day(2000, 6, 16)).daysLeft, "6");
  // Before its stored date it is a single occurrence on that date.
  EXPECT_EQ(Check(thursdays, Period::Today, Day(2000, 5, 30)).daysLeft, "2");
  // Never negative, so the catch-up rule never brings it back.
  EXPECT_FALSE(Check(Reminder('S', 2000, 6, 1, 0), Period::Today, Day(2000, 6, 16), 30).shown);
}

TEST(Occurrence, TimeOfDayInTheStoredDateIsIgnored) {
  tmem r = Reminder('M', 2000, 6, 15, 0);
  // The stored date is a day count; the 0.75 fraction is dropped before counting.
  r.data += 0.75;
  EXPECT_EQ(Check(r, Period::Today, kJune15).daysLeft, "0");
}

TEST(Occurrence, PeriodOutsideTheThreeIsNotShown) {
  // 7 is none of the three periods, so the reminder is not shown.
  EXPECT_FALSE(Check(Reminder('B', 2000, 1, 1, 0), static_cast<Period>(7), kJune15).shown);
}

// Dates the calendar cannot hold never reach the arithmetic: not shown, no days-left text.
TEST(Occurrence, DatesOutsideTheCalendarAreNotShown) {
  const double inf = std::numeric_limits<double>::infinity();
  // -693594 and 2958466 lie one step outside -693593 and 2958465, the ends the round-trip test
  // below uses. A gap of kMax would otherwise let any past date be caught up.
  for (double data : {std::nan(""), inf, -inf, 1e300, -1e300, -693594.0, 2958466.0}) {
    tmem r = Reminder('B', 2000, 1, 1, 10);
    r.data = data;
    for (Period p : {Period::Month, Period::Year, Period::Today}) {
      const Result res = Check(r, p, kJune15, kMax);
      EXPECT_FALSE(res.shown) << data;
      EXPECT_FALSE(res.due) << data;
      EXPECT_EQ(res.daysLeft, "") << data;
    }
  }
  for (int today : {kMin, -693594, 2958466, kMax})
    EXPECT_FALSE(Check(Reminder('B', 2000, 1, 1, 0), Period::Today, today).shown) << today;
}

TEST(Occurrence, EdgesOfTheCalendarStillWork) {
  // The first day of year 1 and the last day of 9999 still give answers.
  EXPECT_TRUE(Check(Reminder('B', 1, 1, 1, 0), Period::Year, Day(1, 1, 1)).shown);
  EXPECT_TRUE(Check(Reminder('C', 1, 12, 31, 0), Period::Month, Day(9999, 12, 31)).shown);
  // 31/12/9999 is a Friday: the next Saturday lies past the calendar.
  EXPECT_FALSE(Check(Reminder('S', 2000, 6, 17, 10), Period::Today, Day(9999, 12, 31)).shown);
  EXPECT_TRUE(Check(Reminder('S', 2000, 6, 16, 10), Period::Today, Day(9999, 12, 31)).shown);
}

// Every extreme of the 32-bit fields gives an answer (the sanitizers watch the arithmetic), and
// the days left never depend on the notice or the cadence.
TEST(Occurrence, ExtremeNoticeCadenceAndGapAreSafe) {
  // For each base reminder and period, the days left with the default notice and cadence are the
  // reference. Every mix of notice, cadence and gap must give the same text, with 0 days left
  // always due, a negative count never due, and due implying shown.
  const std::int32_t values[] = {kMin, kMin + 1, -1, 0, 1, 2, kMax - 1, kMax};
  const tmem base[] = {Reminder('C', 1999, 12, 25, 0), Reminder('M', 2000, 6, 13, 0),
                       Reminder('B', 2000, 1, 1, 0), Reminder('S', 2000, 6, 3, 0)};
  for (const tmem& b : base)
    for (Period p : {Period::Month, Period::Year, Period::Today}) {
      const std::string expectedDays = Check(b, p, kJune15).daysLeft;
      for (std::int32_t n : values)
        for (std::int32_t k : values)
          for (std::int32_t g : {kMin, 0, kMax}) {
            tmem r = b;
            r.preavviso = n;
            r.cadenza = k;
            const Result res = Check(r, p, kJune15, g);
            EXPECT_EQ(res.daysLeft, expectedDays);
            if (res.daysLeft == "0") {
              EXPECT_TRUE(res.due);
            }
            if (res.daysLeft[0] == '-') {
              EXPECT_FALSE(res.due);
            }
            EXPECT_TRUE(res.shown || !res.due);
          }
    }
}

// -2147483648 div -1 does not fit 32 bits and wraps to -2147483648: a notice that negative
// announces nothing before the day itself.
TEST(Occurrence, MostNegativeNoticeOverMinusOneAnnouncesOnlyTheDay) {
  // With notice kMax and cadence 1, every day is due, even 1 January 2000, which is 359 days
  // before Christmas.
  tmem r = Reminder('C', 1999, 12, 25, kMin, -1);
  EXPECT_FALSE(Check(r, Period::Today, Day(2000, 12, 24)).shown);
  EXPECT_TRUE(Check(r, Period::Today, Day(2000, 12, 25)).shown);
  r.preavviso = kMax;
  r.cadenza = 1;
  EXPECT_TRUE(Check(r, Period::Today, Day(2000, 1, 1)).due);
}

TEST(DaysInMonth, EveryFourthYearIsALeapYear) {
  // DaysInMonth treats every fourth year as a leap year, 2100 included, and gives 0 for month
  // numbers outside 1 to 12. EncodeDayRecord below still rejects 29 February 2100.
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1999), 28);
  EXPECT_EQ(DaysInMonth(2, 2100), 29);
  EXPECT_EQ(DaysInMonth(13, 2000), 0);
  EXPECT_EQ(DaysInMonth(0, 2000), 0);
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m, 2001), lengths[m - 1]);
}

TEST(DayRecord, EncodeFailsOnDaysTheMonthLacks) {
  // Encoding gives std::nullopt for a day the month lacks, a month outside 1 to 12, and years 0
  // and 10000. 31 December 9999 encodes to 2958465.
  EXPECT_EQ(EncodeDayRecord({29, 2, 2000}), Day(2000, 2, 29));
  EXPECT_EQ(EncodeDayRecord({29, 2, 1999}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({29, 2, 2100}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({31, 4, 2000}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({0, 4, 2000}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({1, 13, 2000}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({1, 1, 0}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({1, 1, 10000}), std::nullopt);
  EXPECT_EQ(EncodeDayRecord({31, 12, 9999}), 2958465);
}

TEST(DayRecord, DecodeSplitsDayMonthYear) {
  // 15 June 2000 decodes back into its parts, and the four day numbers from -693593 up to 2958465
  // survive a decode and re-encode. A number far below the calendar decodes to year 0.
  const DayRecord r = DecodeDayRecord(kJune15);
  EXPECT_EQ(r.Day, 15);
  EXPECT_EQ(r.Month, 6);
  EXPECT_EQ(r.Year, 2000);
  for (int n : {-693593, 0, 36692, 2958465}) EXPECT_EQ(EncodeDayRecord(DecodeDayRecord(n)), n);
  const DayRecord outside = DecodeDayRecord(kMin);
  EXPECT_EQ(outside.Year, 0);
}

}  // namespace
}  // namespace tarvo
