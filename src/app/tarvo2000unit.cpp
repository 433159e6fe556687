#include "app/tarvo2000unit.h"

#include <exception>
#include <limits>
#include <utility>

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"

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

Outcome TarvoProgram::RunStartup() {
  try {
    return RunStartupSteps();
  } catch (const std::exception& error) {
    // The sequence stops at the failing step; the window is shown with what was done so far.
    platform_.dialogs.ShowMessage(error.what());
    return Outcome::GoOn();
  }
}

Outcome TarvoProgram::RunStartupSteps() {
  if (const Outcome o = CheckInstallation(); o.end) return o;
  if (const Outcome o = ApplyLaunchRules(); o.end) return o;
  CreateMissingReminderFiles();

  // ---- Steps 5 to 10 follow here: the dictionary load (with its error report and "Language"
  // reset), ApplyTexts/ApplyCaption/ApplyColours, CreateReminderLists, LoadAllReminders,
  // RunDailyCheck (which may end with exit code 3) and the start-up sound through PlayWave.

  return Outcome::GoOn();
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
    int previous = 0;
    if (!ParseDateText(previousStart, dateSeparator_, previous)) {
      throw TarvoError("'" + previousStart + "' non \xE8 una data valida");
    }
    daysSinceLastStart_ = platform_.clock.Today() - previous;
  }

  if (IsAutomaticStart()) {
    if (lastDate == today) return Outcome::Exit(1);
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

template <typename Work>
Outcome TarvoProgram::Guarded(Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    platform_.dialogs.ShowMessage(error.what());
    return Outcome::GoOn();
  }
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

// The menu handlers below do nothing yet; their work comes with the main window's full logic.

// Comes later: the configurator, then the whole start-up sequence again.
Outcome TarvoProgram::Configura1Click() {
  return Outcome::GoOn();
}
// Comes later: refresh of the lists and the daily check.
Outcome TarvoProgram::Aggiorna1Click() {
  return Outcome::GoOn();
}
// Comes later: the about box.
Outcome TarvoProgram::helpClick() {
  return Outcome::GoOn();
}
// Comes later: the month overview.
Outcome TarvoProgram::Delmese1Click() {
  return Outcome::GoOn();
}
// Comes later: the year overview.
Outcome TarvoProgram::Dellanno1Click() {
  return Outcome::GoOn();
}
// Comes later: the manager of the common file.
Outcome TarvoProgram::ComuniClick() {
  return Outcome::GoOn();
}
// Comes later: the manager of the personal file.
Outcome TarvoProgram::PersonaliClick() {
  return Outcome::GoOn();
}
// Comes later: the common file in the text editor.
Outcome TarvoProgram::NotepadTarvocfgClick() {
  return Outcome::GoOn();
}
// Comes later: the personal file in the text editor.
Outcome TarvoProgram::NotepadUserCfgClick() {
  return Outcome::GoOn();
}

}  // namespace tarvo
