#include "ui/tarvo2000unit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <string>

#include "app/tarvo2000unit.h"
#include "ui/Pictures.h"
#include "ui/QtApplication.h"

using tarvo::ToDisplayText;

namespace {

constexpr int kClientWidth = 392;
constexpr int kClientHeight = 200;

// A colour number holds red in its low byte, then green, then blue.
QColor ColourFromNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

QString ApplicationTitle() {
  return QString::fromLatin1(tarvo::kApplicationTitle);
}

QString JoinLines(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown << ToDisplayText(line);
  return shown.join(u'\n');
}

}  // namespace

TTarvo2000vx::TTarvo2000vx(tarvo::TarvoProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program) {
  setObjectName(QStringLiteral("Tarvo2000vx"));
  // A small frame with a caption and a close button only. Qt::Tool would give the smallest
  // caption, but window managers keep tool windows out of the task bar, and this is the
  // program's main window; the fixed size keeps it from being resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(tarvo::ui::ProgramIcon());
  setFont(tarvo::ui::WindowFont());
  // The background of the window frame's colour family: the desktop's window colour.
  setAutoFillBackground(true);
  BuildControls();
  BuildMenu();
  // The client area keeps its size; the window is that plus the menu bar, and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  Render();
}

void TTarvo2000vx::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  messageBox_ = new QPlainTextEdit(client);
  messageBox_->setObjectName(QStringLiteral("messageBox"));
  messageBox_->setGeometry(8, 0, 377, 153);
  messageBox_->setReadOnly(true);
  messageBox_->setFont(tarvo::ui::MessageFont());
  messageBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Button2 = new QPushButton(client);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(8, 160, 97, 33);
  // Enter belongs to Button1 wherever the focus is; Space presses the focused dismiss button.
  Button2->setAutoDefault(false);
  connect(Button2, &QPushButton::clicked, this,
          [this] { Dispatch(&tarvo::TarvoProgram::Button2Click); });

  Image1 = new QLabel(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(128, 160, 129, 33);
  Image1->setScaledContents(true);
  Image1->setPixmap(tarvo::ui::BannerPicture(QSize(129, 33)));

  Button1 = new QPushButton(client);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(288, 160, 97, 33);
  Button1->setIcon(tarvo::ui::OkGlyph());
  Button1->setIconSize(QSize(16, 16));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this,
          [this] { Dispatch(&tarvo::TarvoProgram::Button1Click); });
}

void TTarvo2000vx::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  bar->setNativeMenuBar(false);

  auto addItem = [this](QMenu* menu, const char* name, Handler handler) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] { Dispatch(handler); });
    return action;
  };
  auto addMenu = [](QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    return menu;
  };

  File1 = addMenu(this, "File1");
  bar->addMenu(File1);
  Configura1 = addItem(File1, "Configura1", &tarvo::TarvoProgram::Configura1Click);
  Esci1 = addItem(File1, "Esci1", &tarvo::TarvoProgram::Button1Click);

  Modifica1 = addMenu(this, "Modifica1");
  bar->addMenu(Modifica1);
  Aggiorna1 = addItem(Modifica1, "Aggiorna1", &tarvo::TarvoProgram::Aggiorna1Click);
  Aggiorna1->setShortcut(QKeySequence(Qt::Key_F5));
  GestioneRicorrenze = addMenu(Modifica1, "GestioneRicorrenze");
  Modifica1->addMenu(GestioneRicorrenze);
  Comuni = addItem(GestioneRicorrenze, "Comuni", &tarvo::TarvoProgram::ComuniClick);
  Personali = addItem(GestioneRicorrenze, "Personali", &tarvo::TarvoProgram::PersonaliClick);
  ApriconNotepad = addMenu(Modifica1, "ApriconNotepad");
  Modifica1->addMenu(ApriconNotepad);
  NotepadTarvocfg =
      addItem(ApriconNotepad, "NotepadTarvocfg", &tarvo::TarvoProgram::NotepadTarvocfgClick);
  NotepadUserCfg =
      addItem(ApriconNotepad, "NotepadUserCfg", &tarvo::TarvoProgram::NotepadUserCfgClick);

  Visualizza1 = addMenu(this, "Visualizza1");
  bar->addMenu(Visualizza1);
  Delmese1 = addItem(Visualizza1, "Delmese1", &tarvo::TarvoProgram::Delmese1Click);
  Dellanno1 = addItem(Visualizza1, "Dellanno1", &tarvo::TarvoProgram::Dellanno1Click);

  Plugins1 = addMenu(this, "Plugins1");
  bar->addMenu(Plugins1);
  Plugins1->menuAction()->setEnabled(false);

  // "&?" is a command on the menu bar itself, not a menu.
  help = bar->addAction(QString());
  help->setObjectName(QStringLiteral("help"));
  help->setShortcut(QKeySequence(Qt::Key_F1));
  help->setShortcutContext(Qt::WindowShortcut);
  addAction(help);
  connect(help, &QAction::triggered, this, [this] { Dispatch(&tarvo::TarvoProgram::helpClick); });
}

void TTarvo2000vx::Render() {
  const tarvo::MainWindowState& state = program_.State();
  setWindowTitle(ToDisplayText(state.caption));

  const QString text = JoinLines(state.messageLines);
  if (messageBox_->toPlainText() != text) messageBox_->setPlainText(text);
  messageBox_->setVerticalScrollBarPolicy(state.messageScrollBar ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
  QPalette colours = messageBox_->palette();
  colours.setColor(QPalette::Base, ColourFromNumber(state.backColor));
  colours.setColor(QPalette::Text, ColourFromNumber(state.foreColor));
  // The selection stays as visible when the box has no focus.
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  messageBox_->setPalette(colours);

  Button2->setText(ToDisplayText(state.button2Caption));
  Button2->setToolTip(ToDisplayText(state.button2Hint));
  Button2->setEnabled(state.button2Enabled);
  Button1->setText(ToDisplayText(state.button1Caption));
  Button1->setToolTip(ToDisplayText(state.button1Hint));
  Image1->setToolTip(ToDisplayText(state.image1Hint));

  File1->setTitle(ToDisplayText(state.file1));
  Configura1->setText(ToDisplayText(state.configura1));
  Esci1->setText(ToDisplayText(state.esci1));
  Modifica1->setTitle(ToDisplayText(state.modifica1));
  Aggiorna1->setText(ToDisplayText(state.aggiorna1));
  GestioneRicorrenze->setTitle(ToDisplayText(state.gestioneRicorrenze));
  Comuni->setText(ToDisplayText(state.comuni));
  Personali->setText(ToDisplayText(state.personali));
  Personali->setVisible(state.personaliVisible);
  ApriconNotepad->setTitle(ToDisplayText(state.apriconNotepad));
  NotepadTarvocfg->setText(ToDisplayText(state.notepadTarvocfg));
  NotepadUserCfg->setText(ToDisplayText(state.notepadUserCfg));
  NotepadUserCfg->setVisible(state.notepadUserCfgVisible);
  Visualizza1->setTitle(ToDisplayText(state.visualizza1));
  Delmese1->setText(ToDisplayText(state.delmese1));
  Dellanno1->setText(ToDisplayText(state.dellanno1));
  Plugins1->setTitle(ToDisplayText(state.plugins1));
  help->setText(ToDisplayText(state.help));
}

void TTarvo2000vx::Dispatch(Handler handler) {
  if (ended_) return;
  tarvo::Outcome outcome;
  try {
    outcome = (program_.*handler)();
  } catch (const std::exception& error) {
    QMessageBox::warning(this, ApplicationTitle(), ToDisplayText(error.what()));
  } catch (...) {
    QMessageBox::warning(this, ApplicationTitle(), QStringLiteral("?"));
  }
  Render();
  if (outcome.end) EndProgram(outcome.exitCode);
}

void TTarvo2000vx::EndProgram(int exitCode) {
  ended_ = true;
  exitCode_ = exitCode;
  // Closing the last window would otherwise end the loop with 0 after our code.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  close();
  QCoreApplication::exit(exitCode);
}

void TTarvo2000vx::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  if (const QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // The splash opens over the window once it is on the screen, not while it is being shown.
  QTimer::singleShot(0, this, [this] { Dispatch(&tarvo::TarvoProgram::FormShow); });
}

void TTarvo2000vx::keyPressEvent(QKeyEvent* event) {
  // Button1 is both the default and the cancel button of the window.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      if (Button1->isEnabled()) Button1->click();
      event->accept();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void TTarvo2000vx::closeEvent(QCloseEvent* event) {
  if (!ended_) {
    // Closed by its frame: the program ends with 0 and LastDate stays as it is.
    ended_ = true;
    exitCode_ = 0;
    QCoreApplication::exit(0);
  }
  QMainWindow::closeEvent(event);
}

int RunMainWindow(tarvo::TarvoProgram& program) {
  TTarvo2000vx window(program);
  window.show();
  const int loopCode = QApplication::exec();
  // The window's own code wins over a quit the window system may have asked for on closing.
  return window.Ended() ? window.ExitCode() : loopCode;
}
