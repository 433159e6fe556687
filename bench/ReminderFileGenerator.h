#pragma once
// Deterministic reminder files that look like a real user's: the five types in realistic shares,
// Italian phrases of everyday length, a few attached files, appointments partly in the past, the
// manager's written form and the samples' five-field form, CR LF line ends.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvo::bench {

struct GeneratorOptions {
  std::size_t lines = 10000;
  std::uint64_t seed = 2000;
  int today = 0;  // day number; appointments are spread around it
};

std::string GenerateReminderFile(const GeneratorOptions& options);

}  // namespace tarvo::bench
