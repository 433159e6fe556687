// Reading, parsing and loading reminder files of 10 thousand, 100 thousand and 1 million lines,
// beside a floor: a minimal pass that only splits each line on ";" and reads its date and numbers.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include "BenchPlatform.h"
#include "ReminderFileGenerator.h"
#include "engine/Occurrence.h"
#include "platform/Dates.h"
#include "settings/SettingsStore.h"
#include "settings/TextFile.h"
#include "store/ReminderLine.h"
#include "store/ReminderLists.h"

namespace tarvo::bench {
namespace {

// The dates, the generated files and the fixed clock all use this one day, so the daily check sees
// the same appointments in every round.
const int kToday = DayNumberFromDate(2000, 6, 15);

// One folder of generated files for the whole run, removed at the end.
class BenchFiles {
 public:
  // mkdtemp replaces the XXXXXX in place, hence the writable buffer; without a folder no benchmark
  // can run, so the process aborts.
  BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern + "/";
  }
  ~BenchFiles() {
    std::error_code ec;
    // Runs when the function-local static in Files() is destroyed at exit; errors go into ec, so
    // teardown never throws.
    std::filesystem::remove_all(folder_, ec);
  }
  const std::string& Folder() const { return folder_; }
  // The generated text of a size, and a file holding it.
  const std::string& Text(std::size_t lines) {
    auto it = texts_.find(lines);
    if (it == texts_.end()) {
      // Generated once per size with seed 2000 and kToday, then reused, so every benchmark of one
      // size reads the same text.
      it = texts_.emplace(lines, GenerateReminderFile({lines, 2000, kToday})).first;
    }
    return it->second;
  }
  std::string PathOf(std::size_t lines) {
    const std::string path = folder_ + "Tarvo" + std::to_string(lines) + ".cfg";
    // Writes the file only when it is missing; Restore rewrites it unconditionally, which the
    // auto-erase rounds need.
    if (!std::filesystem::exists(path)) Restore(lines);
    return path;
  }
  void Restore(std::size_t lines) {
    const std::string path = folder_ + "Tarvo" + std::to_string(lines) + ".cfg";
    WriteFileAtomically(path, Text(lines), 0644);
  }

 private:
  std::string folder_;
  std::map<std::size_t, std::string> texts_;
};

BenchFiles& Files() {
  static BenchFiles files;
  return files;
}

std::unique_ptr<BenchPlatform> MakePlatform(std::size_t lines, bool autoErase) {
  auto p = std::make_unique<BenchPlatform>(kToday);
  // Points the settings at the temporary folder and at the same "Tarvo<lines>.cfg" name that
  // PathOf writes, so LoadAllReminders reads that file.
  WriteSetting(p->registry, ProgramKey, "TarvoPath", Files().Folder());
  WriteSetting(p->registry, ProgramKey, "NomeCfg", "Tarvo" + std::to_string(lines) + ".cfg");
  WriteSetting(p->registry, ProgramKey, "MultiUser", "0");
  WriteSetting(p->registry, ProgramKey, "AutoErase", autoErase ? "1" : "0");
  return p;
}

void SetFileCounters(benchmark::State& state, std::size_t lines) {
  const double bytes = static_cast<double>(Files().Text(lines).size());
  // The file size of one round times the number of rounds, so the report gives bytes and lines per
  // second.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.SetItemsProcessed(static_cast<std::int64_t>(lines) * state.iterations());
  state.counters["file_MB"] = bytes / 1e6;
}

// The floor: lines on CR, fields on ";", the date's three numbers and the two numbers read.
long long SplitAndReadNumbers(std::string_view bytes) {
  long long checksum = 0;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    // Generated lines end in CR LF; the LF is skipped by stepping two bytes past the CR at the end
    // of the loop.
    const char* lineEnd = static_cast<const char*>(std::memchr(p, '\r', end - p));
    if (lineEnd == nullptr) lineEnd = end;
    int field = 0;
    long long number = 0;
    for (const char* c = p; c <= lineEnd; ++c) {
      if (c == lineEnd || *c == ';') {
        // Fields 0 to 2 are type, phrase and flag. From field 3 on, digits build a number that a
        // '/' or the end of the field adds to the sum. Example: " ; 01/02/1990 ; 7" adds 1, 2,
        // 1990 and 7, which is 2000 in all; spaces are neither a digit nor '/' and are skipped.
        if (field >= 3) checksum += number;
        number = 0;
        ++field;
      } else if (field >= 3) {
        if (*c >= '0' && *c <= '9') {
          number = number * 10 + (*c - '0');
        } else if (*c == '/') {
          checksum += number;
          number = 0;
        }
      }
    }
    p = lineEnd + 2;
  }
  return checksum;
}

// The daily check's work for every loaded reminder: the occurrence test for today.
std::size_t TestEveryReminderForToday(const ReminderLists& lists, int today) {
  std::size_t shown = 0;
  std::string daysLeft;
  for (const tmem* record : lists.AllReminders) {
    bool due = false;
    // Sums the reminders the occurrence test says are shown today; daysLeft and due are reused
    // across calls and their values are ignored.
    shown += TestOccurrence(*record, Period::Today, today, 0, daysLeft, due);
  }
  return shown;
}

void BM_Floor(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string path = Files().PathOf(lines);
  PosixFileSystem files;
  for (auto _ : state) {
    std::string bytes;
    files.ReadWholeFile(path, bytes);
    // Passing the checksum to DoNotOptimize keeps the split from being removed as dead code.
    benchmark::DoNotOptimize(SplitAndReadNumbers(bytes));
  }
  SetFileCounters(state, lines);
}

void BM_ReadFile(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string path = Files().PathOf(lines);
  PosixFileSystem files;
  for (auto _ : state) {
    std::string bytes;
    files.ReadWholeFile(path, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  SetFileCounters(state, lines);
}

void BM_ParseReminderLine(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string& text = Files().Text(lines);
  const DateContext context{kToday, '/'};
  std::vector<std::string_view> lineViews;
  for (TextReader reader(text); !reader.AtEnd();) lineViews.push_back(reader.NextLine());
  // The reader's copy is gone; point into the generated text instead (same offsets).
  std::size_t offset = 0;
  for (std::string_view& view : lineViews) {
    view = std::string_view(text).substr(offset, view.size());
    // Each generated line is followed by two bytes, CR LF, so the next line starts two bytes past
    // the end of this one.
    offset += view.size() + 2;
  }
  for (auto _ : state) {
    // Declared once per round and reused for every line in that round.
    tmem record;
    long long good = 0;
    for (const std::string_view line : lineViews) {
      // Counts the lines for which the parser returns 0.
      good += ParseReminderLine(line, record, context) == 0;
    }
    benchmark::DoNotOptimize(good);
  }
  SetFileCounters(state, lines);
}

void LoadAll(benchmark::State& state, bool autoErase, bool testForToday) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  // Writes the file before timing starts, so the first round does not include generating it.
  Files().PathOf(lines);
  auto p = MakePlatform(lines, autoErase);
  for (auto _ : state) {
    if (autoErase) {
      state.PauseTiming();
      Files().Restore(lines);  // so that every round erases the same appointments
      state.ResumeTiming();
    }
    ReminderLists lists;
    LoadAllReminders(p->platform, lists);
    if (testForToday) benchmark::DoNotOptimize(TestEveryReminderForToday(lists, kToday));
    benchmark::DoNotOptimize(lists.AllReminders.data());
    state.PauseTiming();
    { ReminderLists gone = std::move(lists); }  // releasing is not loading
    state.ResumeTiming();
  }
  // Silence counted the warnings shown during the loads; any one of them fails the benchmark
  // instead of reporting a time.
  if (p->silence.warnings != 0) state.SkipWithError("the generated file has defective lines");
  SetFileCounters(state, lines);
}

void BM_LoadAllReminders(benchmark::State& state) {
  LoadAll(state, false, false);
}

// The goal's ratio measured in one go: the floor and the load with the test for today take turns
// in every round, so a busy machine slows both alike.
void BM_LoadAndTestOverFloor(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto lines = static_cast<std::size_t>(state.range(0));
  const std::string path = Files().PathOf(lines);
  auto p = MakePlatform(lines, false);
  // Separate clocks around each half, because the benchmark's timer cannot split one round into
  // two results.
  Clock::duration floorTime{}, loadTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    std::string bytes;
    p->files.ReadWholeFile(path, bytes);
    benchmark::DoNotOptimize(SplitAndReadNumbers(bytes));
    const auto middle = Clock::now();
    {
      ReminderLists lists;
      LoadAllReminders(p->platform, lists);
      benchmark::DoNotOptimize(TestEveryReminderForToday(lists, kToday));
      loadTime += Clock::now() - middle;
      // Paused inside the block so that destroying the lists at its closing brace is left out of
      // the benchmark's own time; loadTime was already taken.
      state.PauseTiming();
    }
    state.ResumeTiming();
    floorTime += middle - start;
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["floor_ms"] = ms(floorTime);
  state.counters["load_test_ms"] = ms(loadTime);
  // Load-and-test time per round divided by floor time per round; 3 ms against 0.5 ms reports 6.
  state.counters["ratio"] = ms(loadTime) / ms(floorTime);
}
void BM_LoadAllRemindersAutoErase(benchmark::State& state) {
  LoadAll(state, true, false);
}
void BM_LoadAndTestForToday(benchmark::State& state) {
  LoadAll(state, false, true);
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  // glibc's bytes in use from the arena allocator plus the bytes in blocks obtained by mmap.
  return info.uordblks + info.hblkhd;
}

long long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The field name includes its colon; atoll skips the spaces after it and stops at " kB", so
    // "VmRSS:   1234 kB" gives 1234. Returns 0 when the field is absent.
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field));
  }
  return 0;
}

// Memory of the loaded lists: heap bytes they hold once loading is over (malloc's own overhead
// included), and the peak resident growth while loading (the file's bytes are held meanwhile).
void BM_LoadedListsMemory(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  Files().PathOf(lines);
  auto p = MakePlatform(lines, false);
  double listBytes = 0;
  double peakGrowth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak resident size
    const long long rssBefore = StatusKilobytes("VmRSS:");
    const std::size_t heapBefore = HeapInUse();
    state.ResumeTiming();
    ReminderLists lists;
    LoadAllReminders(p->platform, lists);
    state.PauseTiming();
    // The difference in heap in use, measured while the lists are still alive.
    listBytes = static_cast<double>(HeapInUse() - heapBefore);
    // VmHWM and VmRSS are given in kilobytes, hence the factor of 1024 to get bytes.
    peakGrowth = static_cast<double>(StatusKilobytes("VmHWM:") - rssBefore) * 1024.0;
    { ReminderLists gone = std::move(lists); }
    state.ResumeTiming();
  }
  const double fileBytes = static_cast<double>(Files().Text(lines).size());
  state.counters["lists_MB"] = listBytes / 1e6;
  state.counters["lists_per_file_byte"] = listBytes / fileBytes;
  state.counters["bytes_per_reminder"] = listBytes / static_cast<double>(lines);
  state.counters["peak_rss_growth_MB"] = peakGrowth / 1e6;
  state.counters["sizeof_tmem"] = sizeof(tmem);
  SetFileCounters(state, lines);
}

void Sizes(benchmark::internal::Benchmark* b) {
  // Every benchmark runs at 10 thousand, 100 thousand and 1 million lines and reports
  // milliseconds.
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Floor)->Apply(Sizes);
BENCHMARK(BM_ReadFile)->Apply(Sizes);
BENCHMARK(BM_ParseReminderLine)->Apply(Sizes);
BENCHMARK(BM_LoadAllReminders)->Apply(Sizes);
BENCHMARK(BM_LoadAndTestForToday)->Apply(Sizes);
BENCHMARK(BM_LoadAndTestOverFloor)->Apply(Sizes);
BENCHMARK(BM_LoadAllRemindersAutoErase)->Apply(Sizes);
// One round only: the memory counters are a snapshot of one load, not an average.
BENCHMARK(BM_LoadedListsMemory)->Apply(Sizes)->Iterations(1);

}  // namespace
}  // namespace tarvo::bench

BENCHMARK_MAIN();
