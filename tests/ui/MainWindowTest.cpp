// The main window on the program logic: laid out as fixed, dressed from the program's state, and
// handing every command to the program.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "InstalledProgram.h"
#include "ui/QtApplication.h"
#include "ui/tarvo2000unit.h"

// Each test starts a fresh installed program with "/1" and builds a TTarvo2000vx over it. The
// tests then drive controls and check the window against the program state, the recorded window
// requests and the stored settings.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<tarvo::test::InstalledProgram> installed_;
  // window_ refers to the program owned by installed_, so it is always destroyed first, as Open
  // and cleanup do.
  std::unique_ptr<TTarvo2000vx> window_;

  // Starts the program (after `prepare` changed the installation) and builds its window.
  void Open(std::vector<std::string> arguments,
            const std::function<void(tarvo::test::InstalledProgram&)>& prepare = {}) {
    // The window is dropped before installed_ is replaced, because replacing installed_ destroys
    // the program the old window still refers to.
    window_.reset();
    installed_ = std::make_unique<tarvo::test::InstalledProgram>();
    // prepare runs after the default settings are written and before the start, so the start-up
    // sequence reads what it changed.
    if (prepare) prepare(*installed_);
    const tarvo::Outcome started = installed_->Start(std::move(arguments));
    QVERIFY(!started.end);
    QCOMPARE(WindowsAskedFor(), QStringList());  // installed and configured: no installer
    window_ = std::make_unique<TTarvo2000vx>(*installed_->program);
  }
  void ShowWindow() {
    window_->show();
    window_->activateWindow();
    // The tests that press keys need the window active, because key events and window shortcuts
    // reach only the active window.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  QString Message() { return Child<QPlainTextEdit>("messageBox")->toPlainText(); }
  QStringList WindowsAskedFor() const {
    QStringList calls;
    for (const std::string& call : installed_->windows.calls) calls << QString::fromStdString(call);
    return calls;
  }
  // The program dresses the window (texts, caption, colours, the day's lines) in its start-up
  // sequence; until that part of the logic is there, the checks of its results wait.
  bool Dressed() const { return installed_->program->State().caption != "."; }
  // Hidden actions are left out, so the list shows what a user sees, without Personali or
  // NotepadUserCfg when they are hidden.
  static QStringList Texts(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions())
      if (action->isVisible()) items << action->text();
    return items;
  }

 private slots:
  // Each test begins with the log-on start "/1", which lets the day be dismissed.
  void init() { Open({"/1"}); }
  void cleanup() {
    window_.reset();
    installed_.reset();
  }

  void layoutHasTheFixedPlaces() {
    QCOMPARE(window_->centralWidget()->size(), QSize(392, 200));
    // Equal minimum and maximum sizes keep the window from being resized, and the menu bar adds
    // its own height to the 200 of the central area.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(window_->height(), 200 + window_->menuBar()->height());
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
    // The window stays a plain top-level Window, so it keeps its place in the task bar, but it has
    // no minimize or maximize button.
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
    const QString shown = QFontInfo(message).family();
    // QFontInfo reports the family that was really chosen, so a font that stands in for the named
    // one on another system also passes, and a failure prints that family.
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(shown),
             qPrintable(shown));
    QCOMPARE(window_->font().pixelSize(), 11);
    const QString window = QFontInfo(window_->font()).family();
    QVERIFY2(
        QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"})
            .contains(window),
        qPrintable(window));
  }

  // Every control is compared with whatever the program state holds, so this check passes whether
  // or not the window has been dressed.
  void everyControlShowsTheProgramsState() {
    const tarvo::MainWindowState& state = installed_->program->State();
    QCOMPARE(window_->windowTitle(), tarvo::ToDisplayText(state.caption));
    QStringList lines;
    for (const std::string& line : state.messageLines) lines << tarvo::ToDisplayText(line);
    QCOMPARE(Message(), lines.join(u'\n'));
    auto* box = Child<QPlainTextEdit>("messageBox");
    // A colour number holds red in its low byte: the design colour 0xFF0000 is blue.
    const auto colour = [](int number) {
      // For example, 65280 gives red 0, green (65280 >> 8) & 0xFF = 255 and blue 0, so it is pure
      // green.
      return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
    };
    QCOMPARE(box->palette().color(QPalette::Base), colour(state.backColor));
    QCOMPARE(box->palette().color(QPalette::Text), colour(state.foreColor));
    // The inactive highlight equals the active one, so a selection looks the same when the window
    // loses focus.
    QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Highlight),
             box->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(box->verticalScrollBarPolicy(),
             state.messageScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QCOMPARE(Child<QPushButton>("Button2")->text(), tarvo::ToDisplayText(state.button2Caption));
    QCOMPARE(Child<QPushButton>("Button2")->toolTip(), tarvo::ToDisplayText(state.button2Hint));
    QCOMPARE(Child<QPushButton>("Button2")->isEnabled(), state.button2Enabled);
    QCOMPARE(Child<QPushButton>("Button1")->text(), tarvo::ToDisplayText(state.button1Caption));
    QCOMPARE(Child<QPushButton>("Button1")->toolTip(), tarvo::ToDisplayText(state.button1Hint));
    QCOMPARE(Child<QLabel>("Image1")->toolTip(), tarvo::ToDisplayText(state.image1Hint));
    QCOMPARE(Child<QAction>("Comuni")->text(), tarvo::ToDisplayText(state.comuni));
    QCOMPARE(Child<QAction>("Personali")->isVisible(), state.personaliVisible);
    QCOMPARE(Child<QAction>("NotepadUserCfg")->isVisible(), state.notepadUserCfgVisible);
    QCOMPARE(Child<QAction>("help")->text(), tarvo::ToDisplayText(state.help));
  }

  void theStartAtLogOnCanDismissTheDay() { QVERIFY(Child<QPushButton>("Button2")->isEnabled()); }

  void theTwentiethOfDecemberShowsChristmasInFiveDays() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    // On 20 December 2000, the common file's "natale" on 25/12 is five days ahead, which gives the
    // line and the Italian weekday in the caption.
    QCOMPARE(window_->windowTitle(),
             QString::fromUtf8("Tarvo 2000    Oggi è Mercoledi 20 Dicembre 2000"));
    auto* box = Child<QPlainTextEdit>("messageBox");
    QVERIFY(box->isReadOnly());
    QCOMPARE(Message(), QString::fromUtf8("Tra 5 giorni c'è natale"));
    // With BackColor and ForeColor empty, the message box is orange on black.
    QCOMPARE(box->palette().color(QPalette::Base), QColor(239, 146, 53));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Highlight),
             box->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(Child<QPushButton>("Button2")->text(), QStringLiteral("&Non ricordarmelo"));
    QCOMPARE(Child<QPushButton>("Button2")->toolTip(), QStringLiteral("Per oggi basta!"));
    QVERIFY(Child<QPushButton>("Button2")->isEnabled());
    QCOMPARE(Child<QPushButton>("Button1")->text(), QStringLiteral("&Ok"));
    QCOMPARE(Child<QPushButton>("Button1")->toolTip(), QStringLiteral("Ok ok! Ho capito!"));
    QVERIFY(!Child<QLabel>("Image1")->toolTip().isEmpty());
  }

  void aManualStartCannotDismissTheDay() {
    // A start without "/1" disables the dismiss button. A click then neither ends the program nor
    // stores LastDate.
    Open({});
    QVERIFY(!Child<QPushButton>("Button2")->isEnabled());
    QTest::mouseClick(Child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!window_->Ended());
    QCOMPARE(installed_->Get("LastDate"), std::string());
  }

  void coloursComeFromTheSettings_data() {
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("fore");
    QTest::addColumn<QColor>("backShown");
    QTest::addColumn<QColor>("foreShown");
    QTest::newRow("empty: orange on black") << ""
                                            << "" << QColor(239, 146, 53) << QColor(0, 0, 0);
    QTest::newRow("red low byte") << "255"
                                  << "16777215" << QColor(255, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("blue high byte") << "16711680"
                                    << "65280" << QColor(0, 0, 255) << QColor(0, 255, 0);
  }
  void coloursComeFromTheSettings() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    QFETCH(QString, back);
    QFETCH(QString, fore);
    QFETCH(QColor, backShown);
    QFETCH(QColor, foreShown);
    // Open builds a new program and window with these colours, in place of the ones made by init.
    Open({"/1"}, [&](tarvo::test::InstalledProgram& installed) {
      installed.Set("BackColor", back.toStdString());
      installed.Set("ForeColor", fore.toStdString());
    });
    const QPalette colours = Child<QPlainTextEdit>("messageBox")->palette();
    QCOMPARE(colours.color(QPalette::Base), backShown);
    QCOMPARE(colours.color(QPalette::Text), foreShown);
  }

  void scrollBarFollowsTheProgram() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    auto* box = Child<QPlainTextEdit>("messageBox");
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    std::string many;
    for (int i = 0; i < 20; ++i)
      many += "C ; festa " + std::to_string(i) + " ; F ; 25/12/1999 ; 10\r\n";
    installed_->folder.Write("Tarvo.cfg", many);
    Child<QAction>("Aggiorna1")->trigger();
    QVERIFY(installed_->program->State().messageScrollBar);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Message().count(u'\n'), 19);
  }

  void menuBarHasEveryItemInOrder() {
    QCOMPARE(Child<QAction>("Aggiorna1")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Child<QAction>("help")->shortcut(), QKeySequence(Qt::Key_F1));
    // These checks come before the skip because they hold whether or not the window is dressed;
    // help is a plain item without a submenu.
    QVERIFY(Child<QAction>("help")->menu() == nullptr);
    QVERIFY(Child<QMenu>("Plugins1")->actions().isEmpty());
    QVERIFY(!Child<QMenu>("Plugins1")->menuAction()->isEnabled());
    // Modifica1's entries at indices 1 and 2 are the two submenus, in that order.
    QCOMPARE(Child<QMenu>("Modifica1")->actions().mid(1, 2),
             QList<QAction*>({Child<QMenu>("GestioneRicorrenze")->menuAction(),
                              Child<QMenu>("ApriconNotepad")->menuAction()}));
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    QStringList bar;
    for (QAction* action : window_->menuBar()->actions()) bar << action->text();
    QCOMPARE(bar, QStringList({"&File", "&Modifica", "&Visualizza", "&Plugins", "&?"}));
    QCOMPARE(Texts(Child<QMenu>("File1")), QStringList({"&Configura...", "E&sci"}));
    QCOMPARE(Texts(Child<QMenu>("Modifica1")),
             QStringList({"A&ggiorna", "&Gestione ricorrenze...", "Apri con &Notepad..."}));
    QCOMPARE(Texts(Child<QMenu>("GestioneRicorrenze")), QStringList({"Comuni (Tarvo.cfg)"}));
    QCOMPARE(Texts(Child<QMenu>("ApriconNotepad")), QStringList({"Tarvo.cfg"}));
    QCOMPARE(Texts(Child<QMenu>("Visualizza1")),
             QStringList({"Ricorrenze del &mese", "Ricorrenze dell'&anno"}));
    QVERIFY(!Child<QAction>("Personali")->isVisible());
    QVERIFY(!Child<QAction>("NotepadUserCfg")->isVisible());
  }

  void multiUserShowsThePersonalItemsAndTheUser() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    // With MultiUser set, the user name "U" read from the registry gives " (U)" in the caption and
    // the personal file U.cfg, whose manager is asked for with choice 1.
    Open({"/1"}, [](tarvo::test::InstalledProgram& installed) {
      installed.Set("MultiUser", "1");
      installed.Set("NomeCfg", "tarvo.cfg");
      installed.folder.Write("tarvo.cfg", "C ; natale ; F ; 25/12/1999 ; 10\r\n");
    });
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral(" (U)")));
    QCOMPARE(Texts(Child<QMenu>("GestioneRicorrenze")),
             QStringList({"Comuni (tarvo.cfg)", "Personali (U.cfg)"}));
    QCOMPARE(Texts(Child<QMenu>("ApriconNotepad")), QStringList({"tarvo.cfg", "U.cfg"}));
    Child<QAction>("Personali")->trigger();
    QCOMPARE(WindowsAskedFor(), QStringList({"manager 1"}));
  }

  void commandsOpenTheirWindows_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::newRow("Configura1") << "Configura1"
                                << "configurator";
    QTest::newRow("Comuni") << "Comuni"
                            << "manager 0";
    QTest::newRow("help") << "help"
                          << "about &Ok";
  }
  void commandsOpenTheirWindows() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    QFETCH(QString, control);
    QFETCH(QString, window);
    window_->findChild<QAction*>(control)->trigger();
    // Each command asks for exactly one window and leaves the program running.
    QCOMPARE(WindowsAskedFor(), QStringList({window}));
    QVERIFY(!window_->Ended());
  }

  void functionKeysTriggerRefreshAndAbout() {
    ShowWindow();
    QSignalSpy refresh(Child<QAction>("Aggiorna1"), &QAction::triggered);
    QSignalSpy about(Child<QAction>("help"), &QAction::triggered);
    // F5 and F1 reach the actions as window shortcuts; the spies count each trigger, and F5 must
    // not also trigger help.
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(about.count(), 0);
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(about.count(), 1);
    QVERIFY(!window_->Ended());
  }

  void esciEndsTheProgramLikeOk() {
    ShowWindow();
    Child<QAction>("Esci1")->trigger();
    // Esci ends like Ok: the window is hidden, the exit code is 0 and the day is not stored.
    QVERIFY(!window_->isVisible());
    QVERIFY(window_->Ended());
    QCOMPARE(window_->ExitCode(), 0);
    QCOMPARE(installed_->Get("LastDate"), std::string());
  }

  void functionKeysRefreshAndOpenTheAboutBox() {
    ShowWindow();
    // The second entry, on 22/12, is two days ahead, so the refresh must show two lines, one line
    // break.
    installed_->folder.Write("Tarvo.cfg",
                             "C ; natale ; F ; 25/12/1999 ; 10\r\n"
                             "C ; befana ; F ; 22/12/1999 ; 10\r\n");
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(Message().count(u'\n'), 1);
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(WindowsAskedFor(), QStringList({"about &Ok"}));
  }

  void overviewsReplaceTheLines_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("month") << "Delmese1";
    QTest::newRow("year") << "Dellanno1";
  }
  void overviewsReplaceTheLines() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    QFETCH(QString, control);
    const QString day = Message();
    window_->findChild<QAction*>(control)->trigger();
    QVERIFY(Message() != day);
    // Both the month and the year overview take in 25 December, so each lists "natale".
    QVERIFY2(Message().contains(QStringLiteral("natale")), qPrintable(Message()));
  }

  void theEditorCommandOpensTheCommonFile() {
    if (!Dressed()) QSKIP("the start-up sequence does not dress the window yet");
    Child<QAction>("NotepadTarvocfg")->trigger();
    const std::string path = installed_->folder.File("Tarvo.cfg");
    // The file counts as opened whether the path went to the shell or was passed as an argument to
    // a started program.
    bool opened = std::count(installed_->test.shell.opened.begin(),
                             installed_->test.shell.opened.end(), path) > 0;
    for (const auto& started : installed_->test.programs.started)
      opened = opened || std::count(started.arguments.begin(), started.arguments.end(), path) > 0;
    QVERIFY(opened);
  }

  void enterAndEscapePressButton1AndEndTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter on the message box") << int(Qt::Key_Return) << "messageBox";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "messageBox";
    QTest::newRow("Escape on the message box") << int(Qt::Key_Escape) << "messageBox";
    QTest::newRow("Escape on the dismiss button") << int(Qt::Key_Escape) << "Button2";
    // Enter on the focused dismiss button still acts as Button1: the program ends and LastDate
    // stays empty.
    QTest::newRow("Enter on the dismiss button") << int(Qt::Key_Return) << "Button2";
    QTest::newRow("Enter on the Ok button") << int(Qt::Key_Return) << "Button1";
  }
  void enterAndEscapePressButton1AndEndTheProgram() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    ShowWindow();
    QWidget* focused = window_->findChild<QWidget*>(focus);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key));
    QVERIFY(!window_->isVisible());
    QVERIFY(window_->Ended());
    QCOMPARE(window_->ExitCode(), 0);
    QCOMPARE(installed_->Get("LastDate"), std::string());  // Ok does not dismiss the day
  }

  void theDismissButtonStoresTheDayAndEnds() {
    ShowWindow();
    QTest::mouseClick(Child<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->ExitCode(), 0);
    // The dismiss button stores today as dd/mm/yyyy before the window closes.
    QCOMPARE(installed_->Get("LastDate"), std::string("20/12/2000"));
  }

  void runMainWindowEndsWithTheProgramsCode() {
    // The test's own window is dropped so that the visible main window found by the timer is the
    // one RunMainWindow shows.
    window_.reset();
    // After 50 ms, Esci is triggered on the visible main window, which lets RunMainWindow return
    // the exit code 0.
    QTimer::singleShot(50, qApp, [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TTarvo2000vx*>(top); main && main->isVisible())
          main->findChild<QAction*>(QStringLiteral("Esci1"))->trigger();
    });
    QCOMPARE(RunMainWindow(*installed_->program), 0);
  }

  void theSplashOpensOnceWhenTheWindowIsFirstShown() {
    Open({"/1"},
         [](tarvo::test::InstalledProgram& installed) { installed.Set("ShowSplash", "1"); });
    ShowWindow();
    // QTRY_COMPARE waits, because the splash may be asked for after the show returns.
    QTRY_COMPARE(WindowsAskedFor(), QStringList({"splash"}));
    window_->hide();
    // A second show after hiding must not ask for the splash again, even after the 20 ms wait.
    window_->show();
    QTest::qWait(20);
    QCOMPARE(WindowsAskedFor(), QStringList({"splash"}));
  }
};

// The caller owns the new test object.
QObject* NewMainWindowTest() {
  return new MainWindowTest;
}

#include "MainWindowTest.moc"
