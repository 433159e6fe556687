#pragma once
// The main window TTarvo2000vx: shows the program's MainWindowState and forwards its events to the
// TarvoProgram handlers. A handler's outcome that ends the program closes the window and makes the
// event loop return the exit code.
#include <QMainWindow>

#include "app/tarvo2000unit.h"

class QPlainTextEdit;
class QPushButton;

class TTarvo2000vx : public QMainWindow {
  Q_OBJECT

 public:
  explicit TTarvo2000vx(tarvo::TarvoProgram& program, QWidget* parent = nullptr);
  // Re-reads program.State().
  void Render();

 private:
  void Apply(const tarvo::Outcome& outcome);

  tarvo::TarvoProgram& program_;
  QPlainTextEdit* Memo1_ = nullptr;
  QPushButton* Button1_ = nullptr;
  QPushButton* Button2_ = nullptr;
};
