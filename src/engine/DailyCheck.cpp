#include "engine/DailyCheck.h"

#include <cmath>
#include <string_view>

#include "engine/Occurrence.h"
#include "i18n/TextTemplates.h"
#include "platform/Dates.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// Dictionary entries of the day's sentences.
constexpr int kToday = 35;          // "OGGI c'è %1"
constexpr int kTomorrow = 36;       // "DOMANI c'è %1"
constexpr int kAfterTomorrow = 37;  // "Dopodomani c'è %1"
constexpr int kInDays = 38;         // "Tra %1 giorni c'è %2"
constexpr int kSaturday = 39;       // "Oggi è sabato: ultimo giorno per comprare un regalo"
constexpr int kWas = 77;            // "Il %1 c'era %2"

constexpr int kSaturdayWeekDay = 7;

// Wave files play (a new one replacing the one playing); everything else opens as the desktop
// opens a file. A name that cannot be opened is passed over without a word; an empty one (a
// phrase ending in "@") names nothing to open.
bool OpenAttachments(const tmem& reminder, Platform& platform) {
  bool noWave = true;
  for (const std::string& name : reminder.files()) {
    if (name.empty()) continue;
    if (IsWaveName(name)) {
      platform.sound.PlayWave(name);
      noWave = false;
    } else {
      platform.shell.Open(name);
    }
  }
  return noWave;
}

std::string SentenceFor(const tmem& reminder, long long d, const std::string& daysLeftText,
                        const Dictionary& dictionary, char dateSeparator) {
  const std::string phrase = DisplayPhrase(reminder.frase());
  if (reminder.tipo == 'B') return phrase;
  if (d < 0) {
    // The stored date with its own year, not the year of the occurrence.
    const int stored = static_cast<int>(std::floor(reminder.data));
    return FillTemplate2(dictionary.Text(kWas), FormatDateText(stored, dateSeparator), phrase);
  }
  if (d == 0) return FillTemplate(dictionary.Text(kToday), phrase);
  if (d == 1) return FillTemplate(dictionary.Text(kTomorrow), phrase);
  if (d == 2) return FillTemplate(dictionary.Text(kAfterTomorrow), phrase);
  return FillTemplate2(dictionary.Text(kInDays), daysLeftText, phrase);
}

}  // namespace

int LinesThatFit(int boxHeight, int fontHeight) {
  // A font without height fits nothing: the box then always scrolls.
  if (fontHeight <= 0) return 0;
  return boxHeight / fontHeight - 2;
}

void FillMessageBox(const std::vector<std::string>& messageList, MessageBoxView& box) {
  box.lines.clear();
  const int fit = LinesThatFit(box.height, box.fontHeight);
  box.scrollBar = static_cast<long long>(messageList.size()) >= fit;
  box.lines = messageList;
}

bool IsWaveName(const std::string& name) {
  static constexpr std::string_view kWave = ".wav";
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i + kWave.size() <= name.size(); ++i) {
    std::size_t j = 0;
    while (j < kWave.size() && lower(name[i + j]) == kWave[j]) ++j;
    if (j == kWave.size()) return true;
  }
  return false;
}

NotifyResult NotifyReminder(const tmem& reminder, Platform& platform, const Dictionary& dictionary,
                            const DailyCheckRun& run, std::vector<std::string>& messageList) {
  // 1.
  NotifyResult result;
  // 2.
  std::string daysLeftText;
  result.shown = TestOccurrence(reminder, Period::Today, run.today, run.daysSinceLastStart,
                                daysLeftText, result.due);
  // 3.
  if (!result.shown) return result;
  const long long d = std::stoll(daysLeftText);
  // 4.
  result.noWave = OpenAttachments(reminder, platform);
  // 5. and 6.
  messageList.push_back(
      SentenceFor(reminder, d, daysLeftText, dictionary, platform.system.dateSeparator));
  return result;
}

DailyCheckResult RunDailyCheck(Platform& platform, const Dictionary& dictionary,
                               ReminderLists& lists, const DailyCheckRun& run,
                               MessageBoxView& box) {
  // 1.
  DailyCheckResult result;
  std::size_t shownCount = 0;
  bool anyDue = false;
  bool allNoWave = true;

  // 2.
  for (const tmem* reminder : lists.AllReminders) {
    const NotifyResult r = NotifyReminder(*reminder, platform, dictionary, run, lists.MessageList);
    anyDue = anyDue || r.due;
    allNoWave = allNoWave && r.noWave;
    if (r.shown) ++shownCount;
  }

  // 3. An automatic start stays invisible on a quiet day, but a window already in use stays.
  if (shownCount == 0 && run.automaticStart && !run.windowShown) {
    result.exitCode = 3;
    return result;
  }

  // 4.
  if (shownCount > 0 && allNoWave) {
    result.playStartupSound = ReadSetting(platform.registry, ProgramKey, "Playboolean") == "1";
    if (WeekDay(run.today) == kSaturdayWeekDay && anyDue && IsNotifySaturday(platform.registry))
      lists.MessageList.push_back(dictionary.Text(kSaturday));
  }

  // 5.
  FillMessageBox(lists.MessageList, box);
  // 6.
  return result;
}

}  // namespace tarvo
