#pragma once
// TTarvo2000vx: the main window. It shows TarvoProgram's state and hands every event to the
// program's handler of the same name; the program decides, the window only draws.
//
// Ending: when a handler's Outcome says end, the window closes, ExitCode() holds the code and
// QCoreApplication::exit(code) ends a running event loop with it. RunMainWindow below does all of
// it for the entry. Closing the window by its frame ends the program with 0, like the Ok button.
//
// The program's FormCreate (the start-up sequence) runs before the window is built: the entry
// calls it, and builds the window only when it did not end the program.
#include <QMainWindow>

#include "app/Outcome.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {
class TarvoProgram;
}

class TTarvo2000vx : public QMainWindow {
  Q_OBJECT

 public:
  explicit TTarvo2000vx(tarvo::TarvoProgram& program, QWidget* parent = nullptr);

  // Re-reads the program's state into every control.
  void Render();

  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using Handler = tarvo::Outcome (tarvo::TarvoProgram::*)();

  void BuildControls();
  void BuildMenu();
  // Runs one of the program's handlers, redraws, and acts on its Outcome.
  void Dispatch(Handler handler);
  void EndProgram(int exitCode);

  tarvo::TarvoProgram& program_;
  bool shownOnce_ = false;
  bool ended_ = false;
  int exitCode_ = 0;

  QPlainTextEdit* messageBox_ = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Button1 = nullptr;

  QMenu* File1 = nullptr;
  QAction* Configura1 = nullptr;
  QAction* Esci1 = nullptr;
  QMenu* Modifica1 = nullptr;
  QAction* Aggiorna1 = nullptr;
  QMenu* GestioneRicorrenze = nullptr;
  QAction* Comuni = nullptr;
  QAction* Personali = nullptr;
  QMenu* ApriconNotepad = nullptr;
  QAction* NotepadTarvocfg = nullptr;
  QAction* NotepadUserCfg = nullptr;
  QMenu* Visualizza1 = nullptr;
  QAction* Delmese1 = nullptr;
  QAction* Dellanno1 = nullptr;
  QMenu* Plugins1 = nullptr;
  QAction* help = nullptr;
};

// Builds the main window on the program, shows it and runs the event loop until the window ends
// the program; returns the exit code. The program's FormCreate must have run and gone on.
int RunMainWindow(tarvo::TarvoProgram& program);
