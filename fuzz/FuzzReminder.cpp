// libFuzzer target for the reminder line parser, the date reader and the occurrence test. The
// input begins with a reminder line (up to a lone backslash; two backslashes stand for one); the
// bytes after it choose today, the locale's date separator, the days since the previous start and,
// for a second record, every field directly. The sanitizers catch undefined behaviour; the checks
// below catch answers that break the routines' own promises.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Occurrence.h"
#include "platform/Dates.h"
#include "store/ReminderLine.h"

namespace {

using tarvo::Period;

void Require(bool condition) {
  if (!condition) std::abort();
}

double FuzzedStoredDate(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:  // a day of the calendar, possibly with a time of day
      return in.ConsumeIntegralInRange(-693600, 2958470) + in.ConsumeProbability<double>();
    case 1:
      return static_cast<double>(in.ConsumeIntegral<std::int64_t>());
    default:  // any double, NaN and infinities included
      return in.ConsumeFloatingPoint<double>();
  }
}

int FuzzedToday(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-693600, 2958470) : in.ConsumeIntegral<int>();
}

void CheckOccurrence(const tarvo::tmem& r, Period period, int today, int sinceLastStart) {
  std::string daysLeft = "unset";
  bool due = true;
  const bool shown = tarvo::TestOccurrence(r, period, today, sinceLastStart, daysLeft, due);

  Require(!due || shown);
  if (daysLeft.empty()) {
    Require(!shown);
    return;
  }
  const long long d = std::stoll(daysLeft);
  Require(std::to_string(d) == daysLeft);
  if (d == 0) Require(due);
  if (d < 0) Require(!due);
  if (d > 0) Require(shown == due);
}

// Separators with which a written date reads back as itself.
bool PlainSeparator(char c) {
  return c == '/' || c == '.' || c == '-';
}

void FuzzLine(std::string_view line, FuzzedDataProvider& in) {
  tarvo::DateContext context;
  context.today = FuzzedToday(in);
  context.separator = in.ConsumeBool() ? '/' : in.ConsumeIntegral<char>();
  const int sinceLastStart = in.ConsumeIntegral<int>();

  tarvo::tmem record;
  const int code = tarvo::ParseReminderLine(line, record, context);
  Require(code == 0 || code == 2 || (code >= 3 && code <= 8) || code == 18);

  // The same bytes as a bare date text.
  if (const std::optional<int> date = tarvo::TryParseDate(line, context)) {
    Require(tarvo::IsCalendarDay(*date));
    if (PlainSeparator(context.separator))
      Require(tarvo::TryParseDate(tarvo::FormatDateText(*date, context.separator), context) ==
              date);
  }
  if (code != tarvo::kLineGood) return;

  Require(tarvo::IsCalendarDay(static_cast<long long>(record.data)));
  std::vector<std::string> files;
  const int count = tarvo::ExtractAttachments(record.frase(), files);
  Require(count == static_cast<int>(files.size()) && files == record.files());
  (void)tarvo::DisplayPhrase(record.frase());
  (void)record.flag();
  for (Period p : {Period::Month, Period::Year, Period::Today})
    CheckOccurrence(record, p, context.today, sinceLastStart);

  // What the program writes, it reads back.
  if (PlainSeparator(context.separator)) {
    tarvo::tmem again;
    const std::string written = tarvo::FormatReminderLine(record, context.separator);
    Require(tarvo::ParseReminderLine(written, again, context) == tarvo::kLineGood);
    Require(again.tipo == record.tipo && again.data == record.data &&
            again.preavviso == record.preavviso && again.cadenza == record.cadenza);
  }
}

void FuzzOccurrence(FuzzedDataProvider& in) {
  tarvo::tmem r;
  static constexpr char kLetters[] = {'A', 'B', 'C', 'M', 'S'};
  r.tipo = in.ConsumeBool() ? in.PickValueInArray(kLetters) : in.ConsumeIntegral<char>();
  r.data = FuzzedStoredDate(in);
  r.preavviso = in.ConsumeIntegral<std::int32_t>();
  r.cadenza = in.ConsumeIntegral<std::int32_t>();
  const int today = FuzzedToday(in);
  const int sinceLastStart = in.ConsumeIntegral<int>();
  const int periodNumber =
      in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 2) : in.ConsumeIntegral<int>();
  CheckOccurrence(r, static_cast<Period>(periodNumber), today, sinceLastStart);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string line = in.ConsumeRandomLengthString(4096);
  FuzzLine(line, in);
  FuzzOccurrence(in);
  return 0;
}
