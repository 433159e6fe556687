#pragma once
// The program's state for the whole run and the logic behind the main window TTarvo2000vx: the
// start-up sequence and every handler. No Qt here: the Qt window renders `State()` and forwards its
// events to these handlers; a handler's Outcome tells it whether to end the program.
#include <string>
#include <vector>

#include "app/MainWindowState.h"
#include "app/Outcome.h"
#include "app/WindowHost.h"
#include "platform/Platform.h"

namespace tarvo {

class TarvoProgram {
 public:
  // arguments: the command-line arguments after the program's own name.
  TarvoProgram(Platform& platform, WindowHost& windows, std::vector<std::string> arguments);
  ~TarvoProgram();

  const MainWindowState& State() const { return state_; }
  bool IsAutomaticStart() const;
  int DaysSinceLastStart() const { return daysSinceLastStart_; }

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

 private:
  Outcome RunStartupSteps();
  void CreateMissingReminderFiles();
  // Runs a handler's work; an error it raises is shown and the window stays open.
  template <typename Work>
  Outcome Guarded(Work work);

  Platform& platform_;
  WindowHost& windows_;
  std::vector<std::string> arguments_;
  MainWindowState state_;
  int daysSinceLastStart_ = 0;
  bool windowShown_ = false;
  // The date format's separator, set by FormCreate.
  char dateSeparator_ = '/';
};

}  // namespace tarvo
