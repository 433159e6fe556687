#pragma once
// The program's state for the whole run and the logic behind the main window TTarvo2000vx: the
// start-up sequence and every handler. No Qt here: the Qt window renders `State()` and forwards its
// events to these handlers; a handler's Outcome tells it whether to end the program.
#include <string>
#include <vector>

#include "app/MainWindowState.h"
#include "app/Outcome.h"
#include "app/WindowHost.h"
#include "engine/DailyCheck.h"
#include "engine/Occurrence.h"
#include "i18n/Dictionary.h"
#include "platform/Platform.h"
#include "store/ReminderLists.h"

namespace tarvo {

class TarvoProgram {
 public:
  // arguments: the command-line arguments after the program's own name.
  TarvoProgram(Platform& platform, WindowHost& windows, std::vector<std::string> arguments);
  ~TarvoProgram();

  const MainWindowState& State() const { return state_; }
  bool IsAutomaticStart() const;
  int DaysSinceLastStart() const { return daysSinceLastStart_; }
  // The dictionary of the run, for the windows that show its texts.
  const Dictionary& Texts() const { return dictionary_; }
  // The reminder lists of the run; the manager lists the common or the personal one.
  const ReminderLists& Lists() const { return lists_; }

  // Creation of the main window: the date format, then RunStartup. An error raised inside the
  // sequence is shown in a box and ends the sequence at that step; the window is still shown.
  Outcome FormCreate();
  Outcome RunStartup();
  // The steps of RunStartup. They may raise TarvoError; RunStartup shows it.
  Outcome CheckInstallation();
  Outcome ApplyLaunchRules();
  // The installer; its Cancel ends the program with exit code 0.
  Outcome RunInstaller();
  void RunConfigurator();
  // Today's date in the program's date format.
  std::string TodayText() const;
  // After the window was first shown: the splash screen when "ShowSplash" is "1".
  Outcome FormShow();

  // Handlers of the main window. Errors they raise are shown in a box; the window stays open.
  Outcome Button1Click();
  Outcome Button2Click();
  Outcome Configura1Click();
  Outcome Aggiorna1Click();
  Outcome helpClick();
  Outcome Delmese1Click();
  Outcome Dellanno1Click();
  Outcome ComuniClick();
  Outcome PersonaliClick();
  Outcome NotepadTarvocfgClick();
  Outcome NotepadUserCfgClick();
  // The reminder manager of the common (0) or the personal (1) file, between two refreshes.
  Outcome OpenManager(int fileChoice);

 private:
  Outcome RunStartupSteps();
  void CreateMissingReminderFiles();
  // The daily check over the loaded lists, shown in the message box; true when it asks for the
  // start-up sound. An automatic start with nothing to show, before the window was shown, comes
  // back with exit code 3 and the box untouched.
  DailyCheckResult CheckToday();
  Outcome Refresh();
  void ShowOverviewOf(Period period);
  DailyCheckRun CurrentRun() const;
  MessageBoxView MessageBox() const;
  void ShowInMessageBox(const MessageBoxView& box);
  // Runs a handler's work; an error it raises is shown and the window stays open.
  template <typename Work>
  Outcome Guarded(Work work);

  Platform& platform_;
  WindowHost& windows_;
  std::vector<std::string> arguments_;
  MainWindowState state_;
  Dictionary dictionary_;
  ReminderLists lists_;
  int daysSinceLastStart_ = 0;
  bool windowShown_ = false;
  // The date format's separator, set by FormCreate.
  char dateSeparator_ = '/';
};

}  // namespace tarvo
