#include "engine/Occurrence.h"

#include <cmath>

#include "platform/Dates.h"

namespace tarvo {
namespace {

// 01/01/0001 and 31/12/9999 as day numbers.
constexpr std::int64_t kFirstCalendarDay = -693593;
constexpr std::int64_t kLastCalendarDay = 2958465;

// A day the month lacks (the 31st in a 30-day month, 29 February in a common year, also the 29th
// that DaysInMonth gives for February 2100) stands for the last day of that month.
DayRecord LastDayIfMissing(DayRecord r) {
  const int last = GregorianDaysInMonth(r.Year, r.Month);
  if (last > 0 && r.Day > last) r.Day = static_cast<std::uint16_t>(last);
  return r;
}

// The stored date as a whole day number; empty for a value outside the calendar (also NaN).
std::optional<int> StoredDay(double data) {
  if (!(data >= static_cast<double>(kFirstCalendarDay) &&
        data < static_cast<double>(kLastCalendarDay + 1)))
    return std::nullopt;
  return static_cast<int>(std::floor(data));
}

// Step 2: the occurrence that matters now.
DayRecord MoveToOccurrence(char tipo, int stored, int today, const DayRecord& t) {
  DayRecord o = DecodeDayRecord(stored);
  if (today < stored) return o;
  switch (tipo) {
    case 'A':
      o.Month = t.Month;
      o.Year = t.Year;
      break;
    case 'B':
      o = t;
      break;
    case 'C':
      o.Year = t.Year;
      break;
    case 'S': {
      int k = WeekDay(stored) - WeekDay(today);
      if (k < 0) k += 7;
      // Past 31/12/9999 the occurrence cannot be encoded; the caller then shows nothing.
      o = IsCalendarDay(std::int64_t{today} + k) ? DecodeDayRecord(today + k) : DayRecord{};
      break;
    }
    default:
      break;
  }
  return o;
}

// Step 3: the first and last day of the period's window.
bool WindowOf(Period period, const DayRecord& t, DayRecord& s, DayRecord& e) {
  s = {1, t.Month, t.Year};
  e = s;
  switch (period) {
    case Period::Month:
      e.Day = static_cast<std::uint16_t>(DaysInMonth(t.Month, t.Year));
      return true;
    case Period::Year:
      s.Month = 1;
      e.Day = 31;
      e.Month = 12;
      return true;
    case Period::Today:
      s.Day = e.Day = t.Day;
      return true;
  }
  return false;
}

}  // namespace

int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[month - 1];
}

bool IsCalendarDay(std::int64_t dayNumber) {
  return dayNumber >= kFirstCalendarDay && dayNumber <= kLastCalendarDay;
}

DayRecord DecodeDayRecord(int dayNumber) {
  if (!IsCalendarDay(dayNumber)) return {};
  const CalendarDate c = DateFromDayNumber(dayNumber);
  return {static_cast<std::uint16_t>(c.day), static_cast<std::uint16_t>(c.month),
          static_cast<std::uint16_t>(c.year)};
}

std::optional<int> EncodeDayRecord(const DayRecord& r) {
  if (r.Year < 1 || r.Year > 9999 || r.Day < 1 || r.Day > GregorianDaysInMonth(r.Year, r.Month))
    return std::nullopt;
  return DayNumberFromDate(r.Year, r.Month, r.Day);
}

bool TestOccurrence(const tmem& reminder, Period period, int today, int daysSinceLastStart,
                    std::string& daysLeftText, bool& due) {
  // 1.
  due = false;
  daysLeftText.clear();
  const std::optional<int> stored = StoredDay(reminder.data);
  if (!stored || !IsCalendarDay(today)) return false;

  const DayRecord t = DecodeDayRecord(today);

  // 2. Occurrence.
  const DayRecord O = MoveToOccurrence(reminder.tipo, *stored, today, t);

  // 3. Window.
  DayRecord S, E;
  if (!WindowOf(period, t, S, E)) return false;

  // 4. Day numbers.
  const std::optional<int> oDay = EncodeDayRecord(LastDayIfMissing(O));
  const std::optional<int> sDay = EncodeDayRecord(LastDayIfMissing(S));
  const std::optional<int> eDay = EncodeDayRecord(LastDayIfMissing(E));
  if (!oDay || !sDay || !eDay) return false;
  const std::int64_t o = *oDay, s = *sDay, e = *eDay, T = today;

  // 5. Quotients in 64 bits, so that -2147483648 div -1 cannot trap; Q and m keep 32 bits as the
  // rule asks (a cadence of 0 counts as 1).
  const std::int64_t N = reminder.preavviso;
  const std::int64_t K = reminder.cadenza == 0 ? 1 : reminder.cadenza;
  const std::int64_t Q = static_cast<std::int32_t>(N / K);
  const std::int64_t m = static_cast<std::int32_t>((o - e) / K);
  const std::int64_t d = o - T;

  // 6. Notice rule.
  if (m <= Q) due = (m == Q && o - m * K <= e) || (m < Q && o - (m + 1) * K >= s);

  // 7. Cadence rule of the day window.
  if (s == e && m < Q && d % K == 0) due = true;

  // 8. Sign rule.
  if (d < 0) due = false;
  if (d == 0) due = true;

  // 9.
  daysLeftText = std::to_string(d);

  // 10. Catch-up rule.
  const std::int64_t G = daysSinceLastStart;
  const bool shown = due || (-G < d && d <= 0);

  // 11.
  return shown;
}

}  // namespace tarvo
