// The main window as laid out, drawn from the program's state, and handing its events to the
// program's handlers.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ProgramStandIn.h"
#include "WindowTests.h"
#include "support/Doubles.h"
#include "ui/tarvo2000unit.h"

namespace {

class NoWindows : public tarvo::WindowHost {
 public:
  bool ShowInstaller() override { return true; }
  void ShowConfigurator() override {}
  void ShowSplash() override {}
  void ShowAbout() override {}
  void ShowManager(int) override {}
};

// The state of the start on 20 December 2000 with the default texts and colours.
tarvo::MainWindowState DecemberState() {
  tarvo::MainWindowState state;
  state.caption = "Tarvo 2000    Oggi \xE8 Mercoledi 20 Dicembre 2000";
  state.messageLines = {"Tra 5 giorni c'\xE8 natale"};
  state.backColor = 3511023;
  state.foreColor = 0;
  state.button2Hint = "Per oggi basta!";
  state.button1Hint = "Ok ok! Ho capito!";
  state.image1Hint = "Tarvo 2000 di Belvasi";
  state.comuni = "Comuni (Tarvo.cfg)";
  state.personaliVisible = false;
  state.notepadUserCfgVisible = false;
  return state;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  tarvo::test::TestPlatform platform_;
  NoWindows windows_;
  std::unique_ptr<tarvo::TarvoProgram> program_;
  std::unique_ptr<TTarvo2000vx> window_;

  tarvo::test::ProgramScript& Script() { return tarvo::test::Script(); }

  void OpenWindow(const tarvo::MainWindowState& state) {
    Script() = {};
    Script().state = state;
    program_ = std::make_unique<tarvo::TarvoProgram>(platform_.platform, windows_,
                                                     std::vector<std::string>{});
    program_->FormCreate();
    window_ = std::make_unique<TTarvo2000vx>(*program_);
  }
  void ShowWindow() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  QStringList Calls() const {
    QStringList calls;
    for (const std::string& call : tarvo::test::Script().calls)
      calls << QString::fromStdString(call);
    return calls;
  }

 private slots:
  void init() { OpenWindow(DecemberState()); }
  void cleanup() {
    window_.reset();
    program_.reset();
  }

  void layoutHasTheFixedPlaces() {
    QCOMPARE(window_->centralWidget()->size(), QSize(392, 200));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(Child<QPlainTextEdit>("messageBox")->geometry(), QRect(8, 0, 377, 153));
    QCOMPARE(Child<QPushButton>("Button2")->geometry(), QRect(8, 160, 97, 33));
    QCOMPARE(Child<QLabel>("Image1")->geometry(), QRect(128, 160, 129, 33));
    QCOMPARE(Child<QPushButton>("Button1")->geometry(), QRect(288, 160, 97, 33));
    QVERIFY(Child<QLabel>("Image1")->hasScaledContents());
    QVERIFY(!Child<QLabel>("Image1")->pixmap().isNull());
    QVERIFY(!Child<QPushButton>("Button1")->icon().isNull());
    QVERIFY(!window_->windowIcon().isNull());
  }

  void frameIsSmallButStaysInTheTaskBar() {
    const Qt::WindowFlags flags = window_->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
  }

  void fontsAreTheNamedOnesOrTheirStandIns() {
    const QFont message = Child<QPlainTextEdit>("messageBox")->font();
    QVERIFY(message.bold());
    QVERIFY(message.italic());
    QCOMPARE(message.pixelSize(), 13);
    const QFontInfo shown(message);
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(shown.family()),
             qPrintable(shown.family()));
    QCOMPARE(window_->font().pixelSize(), 11);
    QVERIFY(QFontInfo(window_->font()).exactMatch() ||
            QStringList({"Liberation Sans", "DejaVu Sans"})
                .contains(QFontInfo(window_->font()).family()));
  }

  void textsComeFromTheStateAsUnicode() {
    QCOMPARE(window_->windowTitle(),
             QString::fromUtf8("Tarvo 2000    Oggi è Mercoledi 20 Dicembre 2000"));
    auto* box = Child<QPlainTextEdit>("messageBox");
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->toPlainText(), QString::fromUtf8("Tra 5 giorni c'è natale"));
    QCOMPARE(Child<QPushButton>("Button2")->text(), QStringLiteral("&Non ricordarmelo"));
    QCOMPARE(Child<QPushButton>("Button2")->toolTip(), QStringLiteral("Per oggi basta!"));
    QCOMPARE(Child<QPushButton>("Button1")->text(), QStringLiteral("&Ok"));
    QCOMPARE(Child<QPushButton>("Button1")->toolTip(), QStringLiteral("Ok ok! Ho capito!"));
    QCOMPARE(Child<QLabel>("Image1")->toolTip(), QStringLiteral("Tarvo 2000 di Belvasi"));
  }

  void linesJoinAndBreaksInsideALineShowOnce() {
    tarvo::MainWindowState state = DecemberState();
    state.messageLines = {"Prima\n\rseconda", "terza\r\nquarta", "", "\x80 fine"};
    Script().state = state;
    program_->Aggiorna1Click();
    window_->Render();
    QCOMPARE(Child<QPlainTextEdit>("messageBox")->toPlainText(),
             QString::fromUtf8("Prima\nseconda\nterza\nquarta\n\n€ fine"));
  }

  void coloursComeFromTheColourNumbers_data() {
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("fore");
    QTest::addColumn<QColor>("backShown");
    QTest::addColumn<QColor>("foreShown");
    QTest::newRow("default orange on black")
        << 3511023 << 0 << QColor(239, 146, 53) << QColor(0, 0, 0);
    QTest::newRow("design blue, white text")
        << 0xFF0000 << 0xFFFFFF << QColor(0, 0, 255) << QColor(255, 255, 255);
    QTest::newRow("red low byte") << 0x0000C0 << 0x00FF00 << QColor(192, 0, 0) << QColor(0, 255, 0);
  }
  void coloursComeFromTheColourNumbers() {
    QFETCH(int, back);
    QFETCH(int, fore);
    QFETCH(QColor, backShown);
    QFETCH(QColor, foreShown);
    tarvo::MainWindowState state = DecemberState();
    state.backColor = back;
    state.foreColor = fore;
    OpenWindow(state);
    const QPalette colours = Child<QPlainTextEdit>("messageBox")->palette();
    QCOMPARE(colours.color(QPalette::Base), backShown);
    QCOMPARE(colours.color(QPalette::Text), foreShown);
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
  }

  void scrollBarFollowsTheState() {
    auto* box = Child<QPlainTextEdit>("messageBox");
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    tarvo::MainWindowState state = DecemberState();
    state.messageScrollBar = true;
    Script().state = state;
    Child<QAction>("Aggiorna1")->trigger();
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void menuBarHasEveryItemInOrder() {
    QStringList bar;
    for (QAction* action : window_->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar, QStringList({"&File", "&Modifica", "&Visualizza", "&Plugins", "&?"}));
    auto texts = [](QMenu* menu) {
      QStringList items;
      for (QAction* action : menu->actions()) items << action->text();
      return items;
    };
    QCOMPARE(texts(Child<QMenu>("File1")), QStringList({"&Configura...", "E&sci"}));
    QCOMPARE(texts(Child<QMenu>("Modifica1")),
             QStringList({"A&ggiorna", "&Gestione ricorrenze...", "Apri con &Notepad..."}));
    QCOMPARE(texts(Child<QMenu>("GestioneRicorrenze")),
             QStringList({"Comuni (Tarvo.cfg)", "Personali"}));
    QCOMPARE(texts(Child<QMenu>("ApriconNotepad")), QStringList({"Tarvo.cfg", "User.cfg"}));
    QCOMPARE(texts(Child<QMenu>("Visualizza1")),
             QStringList({"Ricorrenze del &mese", "Ricorrenze dell'&anno"}));
    QVERIFY(Child<QMenu>("Plugins1")->actions().isEmpty());
    QVERIFY(!Child<QMenu>("Plugins1")->menuAction()->isEnabled());
    QCOMPARE(Child<QAction>("Aggiorna1")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Child<QAction>("help")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(Child<QAction>("help")->menu() == nullptr);
  }

  void personalItemsFollowMultiUser() {
    QVERIFY(!Child<QAction>("Personali")->isVisible());
    QVERIFY(!Child<QAction>("NotepadUserCfg")->isVisible());
    tarvo::MainWindowState state = DecemberState();
    state.personaliVisible = true;
    state.personali = "Personali (U.cfg)";
    state.notepadUserCfgVisible = true;
    state.notepadUserCfg = "U.cfg";
    OpenWindow(state);
    QVERIFY(Child<QAction>("Personali")->isVisible());
    QCOMPARE(Child<QAction>("Personali")->text(), QStringLiteral("Personali (U.cfg)"));
    QVERIFY(Child<QAction>("NotepadUserCfg")->isVisible());
    QCOMPARE(Child<QAction>("NotepadUserCfg")->text(), QStringLiteral("U.cfg"));
  }

  void eachCommandCallsItsHandler_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("handler");
    QTest::newRow("Configura1") << "Configura1"
                                << "Configura1Click";
    QTest::newRow("Esci1") << "Esci1"
                           << "Button1Click";
    QTest::newRow("Aggiorna1") << "Aggiorna1"
                               << "Aggiorna1Click";
    QTest::newRow("Comuni") << "Comuni"
                            << "ComuniClick";
    QTest::newRow("Personali") << "Personali"
                               << "PersonaliClick";
    QTest::newRow("NotepadTarvocfg") << "NotepadTarvocfg"
                                     << "NotepadTarvocfgClick";
    QTest::newRow("NotepadUserCfg") << "NotepadUserCfg"
                                    << "NotepadUserCfgClick";
    QTest::newRow("Delmese1") << "Delmese1"
                              << "Delmese1Click";
    QTest::newRow("Dellanno1") << "Dellanno1"
                               << "Dellanno1Click";
    QTest::newRow("help") << "help"
                          << "helpClick";
  }
  void eachCommandCallsItsHandler() {
    QFETCH(QString, control);
    QFETCH(QString, handler);
    Script().calls.clear();
    window_->findChild<QAction*>(control)->trigger();
    QCOMPARE(Calls(), QStringList({handler}));
  }

  void buttonsCallTheirHandlers() {
    Script().calls.clear();
    QTest::mouseClick(Child<QPushButton>("Button2"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(Calls(), QStringList({"Button2Click", "Button1Click"}));
  }

  void disabledDismissButtonCallsNothing() {
    tarvo::MainWindowState state = DecemberState();
    state.button2Enabled = false;
    OpenWindow(state);
    Script().calls.clear();
    QTest::mouseClick(Child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!Child<QPushButton>("Button2")->isEnabled());
    QVERIFY(Calls().isEmpty());
  }

  void enterAndEscapePressButton1AndEndTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter on the message box") << int(Qt::Key_Return) << "messageBox";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "messageBox";
    QTest::newRow("Escape on the message box") << int(Qt::Key_Escape) << "messageBox";
    QTest::newRow("Escape on the dismiss button") << int(Qt::Key_Escape) << "Button2";
    QTest::newRow("Enter on the dismiss button") << int(Qt::Key_Return) << "Button2";
    QTest::newRow("Enter on the Ok button") << int(Qt::Key_Return) << "Button1";
  }
  void enterAndEscapePressButton1AndEndTheProgram() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    Script().outcomes["Button1Click"] = tarvo::Outcome::Exit(0);
    ShowWindow();
    QWidget* focused = window_->findChild<QWidget*>(focus);
    focused->setFocus();
    Script().calls.clear();
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(Calls(), QStringList({"Button1Click"}));
    QVERIFY(!window_->isVisible());
    QVERIFY(window_->Ended());
    QCOMPARE(window_->ExitCode(), 0);
  }

  void functionKeysRefreshAndOpenTheAboutBox() {
    ShowWindow();
    Script().calls.clear();
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(Calls(), QStringList({"Aggiorna1Click", "helpClick"}));
  }

  void anEndingOutcomeClosesTheWindowWithItsCode() {
    tarvo::MainWindowState state = DecemberState();
    Script().outcomes["Aggiorna1Click"] = tarvo::Outcome::Exit(3);
    ShowWindow();
    Child<QAction>("Aggiorna1")->trigger();
    QVERIFY(!window_->isVisible());
    QVERIFY(window_->Ended());
    QCOMPARE(window_->ExitCode(), 3);
  }

  void theEndingCodeReachesTheEventLoop() {
    Script().outcomes["Aggiorna1Click"] = tarvo::Outcome::Exit(3);
    ShowWindow();
    QTimer::singleShot(0, window_.get(), [this] { Child<QAction>("Aggiorna1")->trigger(); });
    QCOMPARE(QApplication::exec(), 3);
  }

  void runMainWindowReturnsTheWindowsExitCode() {
    window_.reset();
    Script().outcomes["Dellanno1Click"] = tarvo::Outcome::Exit(1);
    QTimer::singleShot(50, qApp, [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TTarvo2000vx*>(top); main && main->isVisible())
          main->findChild<QAction*>(QStringLiteral("Dellanno1"))->trigger();
    });
    QCOMPARE(RunMainWindow(*program_), 1);
  }

  void rendersAfterAHandler() {
    tarvo::MainWindowState state = DecemberState();
    state.messageLines = {"Dicembre:", "25 natale"};
    Script().state = state;
    Child<QAction>("Delmese1")->trigger();
    QCOMPARE(Child<QPlainTextEdit>("messageBox")->toPlainText(),
             QStringLiteral("Dicembre:\n25 natale"));
  }

  void formShowRunsOnceAfterTheFirstShowing() {
    Script().calls.clear();
    ShowWindow();
    QTRY_COMPARE(Calls(), QStringList({"FormShow"}));
    window_->hide();
    window_->show();
    QTest::qWait(20);
    QCOMPARE(Calls(), QStringList({"FormShow"}));
  }

  void anErrorInAHandlerIsShownAndTheWindowStays() {
    ShowWindow();
    Script().raiseIn = "Delmese1Click";
    QString shown;
    QString title;
    tarvo::test::AnswerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown = box->text();
        title = box->windowTitle();
      }
      modal->close();
    });
    Child<QAction>("Delmese1")->trigger();
    QCOMPARE(shown, QStringLiteral("Errore di prova in Delmese1Click"));
    QCOMPARE(title, QStringLiteral("TARVO 2000"));
    QVERIFY(window_->isVisible());
    QVERIFY(!window_->Ended());
  }
};

QObject* NewMainWindowTest() {
  return new MainWindowTest;
}

#include "MainWindowTest.moc"
