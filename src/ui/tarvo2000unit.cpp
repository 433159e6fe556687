#include "ui/tarvo2000unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/QtApplication.h"

TTarvo2000vx::TTarvo2000vx(tarvo::TarvoProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program) {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  Memo1_ = new QPlainTextEdit(central);
  Memo1_->setReadOnly(true);
  column->addWidget(Memo1_);
  auto* buttons = new QHBoxLayout;
  Button2_ = new QPushButton(central);
  Button1_ = new QPushButton(central);
  buttons->addWidget(Button2_);
  buttons->addStretch();
  buttons->addWidget(Button1_);
  column->addLayout(buttons);
  setCentralWidget(central);
  connect(Button1_, &QPushButton::clicked, this, [this] { Apply(program_.Button1Click()); });
  connect(Button2_, &QPushButton::clicked, this, [this] { Apply(program_.Button2Click()); });
  resize(392, 200);
  Render();
}

void TTarvo2000vx::Render() {
  const tarvo::MainWindowState& state = program_.State();
  setWindowTitle(tarvo::ToDisplayText(state.caption));
  QStringList lines;
  for (const std::string& line : state.messageLines) lines << tarvo::ToDisplayText(line);
  Memo1_->setPlainText(lines.join(QLatin1Char('\n')));
  Button1_->setText(tarvo::ToDisplayText(state.button1Caption));
  Button2_->setText(tarvo::ToDisplayText(state.button2Caption));
  Button2_->setEnabled(state.button2Enabled);
}

void TTarvo2000vx::Apply(const tarvo::Outcome& outcome) {
  Render();
  if (!outcome.end) return;
  // Closing the last window would otherwise end the loop with 0 after our code.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  close();
  QCoreApplication::exit(outcome.exitCode);
}
