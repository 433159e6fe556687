// libFuzzer target for the occurrence test: every field of the reminder, today, the days since
// the previous start and the period come from the fuzzer. The sanitizers catch undefined
// behaviour; the checks below catch answers that break the test's own rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Occurrence.h"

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
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-693600, 2958470)
                          : in.ConsumeIntegral<int>();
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
  const int periodNumber = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 2)
                                            : in.ConsumeIntegral<int>();
  const Period period = static_cast<Period>(periodNumber);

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  FuzzOccurrence(in);
  return 0;
}
