#include "app/tarvo2000unit.h"

#include <exception>
#include <limits>
#include <utility>

#include "app/MainWindowTexts.h"
#include "engine/Overview.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "settings/ExternalPrograms.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// The build of this program; settings of a higher build belong to a newer program.
constexpr int kBuildNumber = 16;

// Fixed texts: the dictionary is not loaded yet when they are shown.
constexpr const char* kNewerVersionMessage =
    "E' installata una versione pi\xF9 recente di Tarvo 2000.\n\r"
    "Impossibile eseguire questa versione.";
constexpr const char* kNotConfiguredMessage =
    "Tarvo 2000 non \xE8 configurato correttamente.\n\r"
    "Si prega di riconfigurarlo.";

// "Build" as a decimal number; 0 when it is empty or not a number.
int ReadBuildNumber(const Registry& registry) {
  const std::string text = ReadSetting(registry, ProgramKey, "Build");
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string::npos) return 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  if (pos == text.size()) return 0;
  long long value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

TarvoProgram::TarvoProgram(Platform& platform, WindowHost& windows,
                           std::vector<std::string> arguments)
    : platform_(platform), windows_(windows), arguments_(std::move(arguments)) {}

TarvoProgram::~TarvoProgram() = default;

bool TarvoProgram::IsAutomaticStart() const {
  return !arguments_.empty() && arguments_.front() == "/1";
}

std::string TarvoProgram::TodayText() const {
  return FormatDateText(platform_.clock.Today(), dateSeparator_);
}

Outcome TarvoProgram::FormCreate() {
  dateSeparator_ = platform_.system.dateSeparator;
  return RunStartup();
}

template <typename Work>
Outcome TarvoProgram::Guarded(Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    platform_.dialogs.ShowMessage(error.what());
    return Outcome::GoOn();
  }
}

Outcome TarvoProgram::RunStartup() {
  // The sequence stops at the failing step; the window is shown with what was done so far.
  return Guarded([this] { return RunStartupSteps(); });
}

Outcome TarvoProgram::RunStartupSteps() {
  if (const Outcome o = CheckInstallation(); o.end) return o;
  if (const Outcome o = ApplyLaunchRules(); o.end) return o;
  CreateMissingReminderFiles();
  LoadDictionaryOrReport(platform_, dictionary_);
  ApplyTexts(platform_.registry, dictionary_, state_);
  ApplyCaption(platform_.registry, dictionary_, platform_.clock.Today(), state_);
  ApplyColours(platform_.registry, state_);
  CreateReminderLists(lists_);
  LoadAllReminders(platform_, lists_);
  const DailyCheckResult check = CheckToday();
  if (check.exitCode) return Outcome::Exit(*check.exitCode);
  if (check.playStartupSound) {
    PlayWave(platform_.sound, ReadSetting(platform_.registry, ProgramKey, "Playsound"));
  }
  return Outcome::GoOn();
}

DailyCheckRun TarvoProgram::CurrentRun() const {
  return {platform_.clock.Today(), daysSinceLastStart_, IsAutomaticStart(), windowShown_};
}

MessageBoxView TarvoProgram::MessageBox() const {
  MessageBoxView box;
  box.height = state_.messageBoxHeight;
  box.fontHeight = state_.messageFontHeight;
  box.lines = state_.messageLines;
  box.scrollBar = state_.messageScrollBar;
  return box;
}

void TarvoProgram::ShowInMessageBox(const MessageBoxView& box) {
  state_.messageLines = box.lines;
  state_.messageScrollBar = box.scrollBar;
}

DailyCheckResult TarvoProgram::CheckToday() {
  MessageBoxView box = MessageBox();
  const DailyCheckResult result = RunDailyCheck(platform_, dictionary_, lists_, CurrentRun(), box);
  if (!result.exitCode) ShowInMessageBox(box);
  return result;
}

void TarvoProgram::CreateMissingReminderFiles() {
  const std::string common = CommonFilePath(platform_.registry);
  if (!platform_.files.FileExists(common)) CreateEmptyFileIfMissing(platform_.files, common);
  // The file is looked at first; multi-user support is asked only for a missing one.
  const std::string personal = PersonalFilePath(platform_.registry);
  if (!platform_.files.FileExists(personal) && IsMultiUser(platform_.registry)) {
    CreateEmptyFileIfMissing(platform_.files, personal);
  }
}

Outcome TarvoProgram::CheckInstallation() {
  Registry& registry = platform_.registry;
  if (!SettingsKeyExists(registry, ProgramKey) || ReadBuildNumber(registry) < kBuildNumber) {
    if (const Outcome o = RunInstaller(); o.end) return o;
  }
  // The installer may have written "Build".
  if (ReadBuildNumber(registry) > kBuildNumber) {
    platform_.dialogs.ShowMessage(kNewerVersionMessage);
    return Outcome::Exit(0);
  }
  if (SettingsIncomplete(registry, platform_.files)) {
    platform_.dialogs.ShowMessage(kNotConfiguredMessage);
    RunConfigurator();
  }
  return Outcome::GoOn();
}

Outcome TarvoProgram::ApplyLaunchRules() {
  Registry& registry = platform_.registry;
  const std::string previousStart = ReadSetting(registry, ProgramKey, "LastStart");
  const std::string today = TodayText();
  // Also a start that ends here counts as the previous start next time.
  WriteSetting(registry, ProgramKey, "LastStart", today);
  const std::string lastDate = ReadSetting(registry, ProgramKey, "LastDate");

  daysSinceLastStart_ = 0;
  if (!previousStart.empty()) {
    const auto previous =
        TryParseDate(previousStart, DateContext{platform_.clock.Today(), dateSeparator_});
    if (!previous) throw TarvoError("'" + previousStart + "' non \xE8 una data valida");
    daysSinceLastStart_ = platform_.clock.Today() - *previous;
  }

  if (IsAutomaticStart()) {
    // A dismissed day keeps an automatic start invisible, but never closes a window in use (the
    // sequence runs again after the configurator).
    if (lastDate == today && !windowShown_) return Outcome::Exit(1);
    state_.button2Enabled = true;
    return Outcome::GoOn();
  }
  // A manual start cancels a dismissal made earlier the same day.
  state_.button2Enabled = false;
  WriteSetting(registry, ProgramKey, "LastDate", "");
  return Outcome::GoOn();
}

Outcome TarvoProgram::RunInstaller() {
  if (!windows_.ShowInstaller()) return Outcome::Exit(0);
  return Outcome::GoOn();
}

void TarvoProgram::RunConfigurator() {
  windows_.ShowConfigurator();
}

Outcome TarvoProgram::FormShow() {
  return Guarded([this] {
    if (windowShown_) return Outcome::GoOn();
    windowShown_ = true;
    if (ReadSetting(platform_.registry, ProgramKey, "ShowSplash") == "1") windows_.ShowSplash();
    return Outcome::GoOn();
  });
}

Outcome TarvoProgram::Button1Click() {
  return Outcome::Exit(0);
}

Outcome TarvoProgram::Button2Click() {
  return Guarded([this] {
    WriteSetting(platform_.registry, ProgramKey, "LastDate", TodayText());
    state_.button2Enabled = false;
    return Outcome::Exit(0);
  });
}

Outcome TarvoProgram::Configura1Click() {
  return Guarded([this] {
    RunConfigurator();
    return RunStartup();
  });
}

Outcome TarvoProgram::Refresh() {
  ClearReminderLists(lists_);
  LoadAllReminders(platform_, lists_);
  // A refresh never plays the start-up sound; once the window was shown it never ends the program.
  const DailyCheckResult check = CheckToday();
  if (check.exitCode) return Outcome::Exit(*check.exitCode);
  return Outcome::GoOn();
}

Outcome TarvoProgram::Aggiorna1Click() {
  return Guarded([this] { return Refresh(); });
}

Outcome TarvoProgram::helpClick() {
  return Guarded([this] {
    windows_.ShowAbout(dictionary_.Text(31));
    return Outcome::GoOn();
  });
}

void TarvoProgram::ShowOverviewOf(Period period) {
  MessageBoxView box = MessageBox();
  ShowOverview(period, platform_, dictionary_, lists_, CurrentRun(), box);
  ShowInMessageBox(box);
}

Outcome TarvoProgram::Delmese1Click() {
  return Guarded([this] {
    ShowOverviewOf(Period::Month);
    return Outcome::GoOn();
  });
}

Outcome TarvoProgram::Dellanno1Click() {
  return Guarded([this] {
    ShowOverviewOf(Period::Year);
    return Outcome::GoOn();
  });
}

Outcome TarvoProgram::OpenManager(int fileChoice) {
  return Guarded([this, fileChoice] {
    // The manager lists the files as they are now, and the window shows what it left.
    if (const Outcome o = Refresh(); o.end) return o;
    windows_.ShowManager(fileChoice);
    return Refresh();
  });
}

Outcome TarvoProgram::ComuniClick() {
  return OpenManager(0);
}

Outcome TarvoProgram::PersonaliClick() {
  return OpenManager(1);
}

// The reminder file opens in the desktop's default application for it, which is the text editor
// for a text file. (On Windows this would be "Notepad.exe" with the path.) The lists are not
// reloaded: the refresh command does that.
Outcome TarvoProgram::NotepadTarvocfgClick() {
  return Guarded([this] {
    platform_.shell.Open(CommonFilePath(platform_.registry));
    return Outcome::GoOn();
  });
}

Outcome TarvoProgram::NotepadUserCfgClick() {
  return Guarded([this] {
    platform_.shell.Open(PersonalFilePath(platform_.registry));
    return Outcome::GoOn();
  });
}

}  // namespace tarvo
