// The about box: its places, the version line, the links with their colours, the credits ticker.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "WindowTests.h"
#include "support/Doubles.h"
#include "ui/Forminfo.h"

namespace {

// kBlue is the resting colour of both link labels and kRed the colour of the link under the mouse,
// the two colours the link checks below accept.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

void MoveMouseOver(QWidget* widget) {
  // The move carries no pressed button and both a local and a global point, so a handler that
  // reads either position sees the same spot, two pixels inside the widget.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the move at once, without the event loop, so a colour check on the next
  // line already sees its effect.
  QApplication::sendEvent(widget, &move);
}

// What Label4 should show at a 1-based ticker position, rotated as the ticker does it.
QString Rotated(const std::string& credits, int position) {
  // Positions 0 and 1 both give start 0 and show the whole text; from 2 on, position p moves the
  // first p-1 characters to the end. For example, with "abcd" and position 3, start is 2 and the
  // result is "cd" + "ab".
  const std::size_t start = position <= 1 ? 0 : static_cast<std::size_t>(position - 1);
  return QString::fromStdString(credits.substr(start) + credits.substr(0, start));
}

}  // namespace

// Each test slot works on a fresh TInfo built over the same recording shell, which it uses to open
// links and which records what it was asked to open.
class InfoTest : public QObject {
  Q_OBJECT

 private:
  // shell_ outlives every box, because each TInfo is built over it; its answer field sets what the
  // shell reports back to the box.
  tarvo::test::RecordingShell shell_;
  std::unique_ptr<TInfo> box_;

  // A control that cannot be found by object name ends the whole run through qFatal, so a renamed
  // control fails loudly instead of being used as null.
  template <typename T>
  T* Child(const char* name) {
    T* child = box_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }
  // The link colour is read from the WindowText role of the label's palette.
  QColor Colour(const char* link) {
    return Child<QLabel>(link)->palette().color(QPalette::WindowText);
  }
  // The timer's timeout is raised directly, so each tick runs at once, without waiting the 100 ms
  // interval.
  void Tick() { QMetaObject::invokeMethod(Child<QTimer>("Timer1"), "timeout"); }
  QString Credits() { return Child<QLabel>("Label4")->text(); }

 private slots:
  void init() {
    // opened is cleared here because shell_ keeps its record from one test to the next; answer is
    // not reset here, so a test that changes it sets it back itself.
    shell_.opened.clear();
    box_ = std::make_unique<TInfo>(shell_);
  }
  void cleanup() { box_.reset(); }

  void layoutHasTheFixedPlaces() {
    QCOMPARE(box_->size(), QSize(332, 257));
    QCOMPARE(box_->windowTitle(), QStringLiteral("Tarvo 2000 by Belvasi information"));
    QVERIFY(!(box_->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(box_->windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(Child<QLabel>("Image1")->geometry(), QRect(24, 8, 273, 97));
    QVERIFY(!Child<QLabel>("Image1")->pixmap().isNull());
    QCOMPARE(Child<QLabel>("Infolabel")->pos(), QPoint(8, 120));
    QCOMPARE(Child<QLabel>("Label1")->pos(), QPoint(8, 152));
    QCOMPARE(Child<QLabel>("StaticText1")->geometry(), QRect(48, 152, 90, 17));
    QCOMPARE(Child<QLabel>("Label2")->pos(), QPoint(8, 168));
    QCOMPARE(Child<QLabel>("StaticText2")->geometry(), QRect(112, 168, 203, 17));
    QCOMPARE(Child<QLabel>("Label3")->geometry(), QRect(8, 200, 49, 13));
    QCOMPARE(Child<QFrame>("Panel1")->geometry(), QRect(64, 195, 249, 25));
    // Label4's geometry is relative to its parent Panel1, as the next line checks.
    QCOMPARE(Child<QLabel>("Label4")->geometry(), QRect(8, 4, 233, 17));
    QCOMPARE(Child<QLabel>("Label4")->parentWidget(), Child<QFrame>("Panel1"));
    QCOMPARE(Child<QPushButton>("Button1")->geometry(), QRect(129, 232, 65, 17));
    QVERIFY(Child<QPushButton>("Button1")->isDefault());
    // Both links look like links: a pointing-hand cursor, an underlined font and blue at rest.
    for (const char* link : {"StaticText1", "StaticText2"}) {
      QCOMPARE(Child<QLabel>(link)->cursor().shape(), Qt::PointingHandCursor);
      QVERIFY(Child<QLabel>(link)->font().underline());
      QCOMPARE(Colour(link), kBlue);
    }
  }

  void showsVersionAndAddresses() {
    QCOMPARE(Child<QLabel>("Infolabel")->text(),
             QStringLiteral(
                 "Tarvo 2000.0016\nFor informations, suggestions or quesitons, contact us.\n"));
    QCOMPARE(Child<QLabel>("StaticText1")->text(), QStringLiteral("info@belvasi.it"));
    QCOMPARE(Child<QLabel>("StaticText2")->text(),
             QStringLiteral("http://www.belvasi.it/tarvo2000"));
  }

  void creditsAreOneSentenceOf365Characters() {
    const std::string& credits = TInfo::CreditsText();
    QCOMPARE(credits.size(), std::size_t{365});
    // Six leading and eight trailing spaces: the last visible character sits at 365 - 8 - 1 = 356,
    // and it is the full stop checked next.
    QCOMPARE(credits.find_first_not_of(' '), std::size_t{6});
    QCOMPARE(credits.find_last_not_of(' '), std::size_t{365 - 8 - 1});
    QCOMPARE(credits[356], '.');
  }

  void tickerRotatesOneCharacterPerTickAndTurnsIn366Ticks() {
    const std::string& credits = TInfo::CreditsText();
    QCOMPARE(Child<QTimer>("Timer1")->interval(), 100);
    QVERIFY(Child<QTimer>("Timer1")->isActive());
    // A new box starts at position 0; the tick numbered k from 0 shows Rotated(credits, k), so
    // positions 0 and 1 both show the whole text.
    QCOMPARE(box_->CreditsPos(), 0);
    QStringList shown;
    // 366 ticks make one full turn, and three more show that the turn repeats from the start.
    for (int tick = 0; tick < 366 + 3; ++tick) {
      Tick();
      shown << Credits();
    }
    const QString whole = QString::fromStdString(credits);
    QCOMPARE(shown[0], whole);  // position 0
    QCOMPARE(shown[1], whole);  // position 1
    QCOMPARE(shown[2], whole.mid(1) + whole.left(1));
    QCOMPARE(shown[3], whole.mid(2) + whole.left(2));
    for (int tick = 0; tick < 366; ++tick) QCOMPARE(shown[tick], Rotated(credits, tick));
    // Tick 365 gives start 364: the last character comes to the front, followed by the first 364.
    QCOMPARE(shown[365], whole.right(1) + whole.left(364));
    // After 366 ticks the turn starts again: twice the text as it is, then one character on.
    QCOMPARE(shown[366], whole);
    QCOMPARE(shown[367], whole);
    QCOMPARE(shown[368], shown[2]);
  }

  void aNewBoxStartsTheCreditsAgain() {
    for (int tick = 0; tick < 10; ++tick) Tick();
    // The position is kept by each box: after ten ticks it is 10, and a box built anew starts
    // again at 0.
    QCOMPARE(box_->CreditsPos(), 10);
    box_ = std::make_unique<TInfo>(shell_);
    QCOMPARE(box_->CreditsPos(), 0);
    Tick();
    QCOMPARE(Credits(), QString::fromStdString(TInfo::CreditsText()));
  }

  void linkColoursFollowTheMouse_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QColor>("mail");
    QTest::addColumn<QColor>("home");
    // Each row names where the mouse goes first and then, and the colours expected after the
    // second move. Only the link under the mouse is red; a move onto a plain control or onto the
    // box itself turns both links blue.
    QTest::newRow("over the mail link") << "Info"
                                        << "StaticText1" << kRed << kBlue;
    QTest::newRow("mail link to home page") << "StaticText1"
                                            << "StaticText2" << kBlue << kRed;
    QTest::newRow("home page to mail link") << "StaticText2"
                                            << "StaticText1" << kRed << kBlue;
    for (const char* plain : {"Info", "Image1", "Infolabel", "Label1", "Label2", "Panel1"}) {
      QTest::addRow("mail link to %s", plain) << "StaticText1" << plain << kBlue << kBlue;
      QTest::addRow("home page to %s", plain) << "StaticText2" << plain << kBlue << kBlue;
    }
  }
  void linkColoursFollowTheMouse() {
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QColor, mail);
    QFETCH(QColor, home);
    auto widget = [this](const QString& name) {
      // findChild searches only descendants, so the row name "Info" reaches the box itself by
      // matching its own object name.
      return name == box_->objectName() ? box_.get() : box_->findChild<QWidget*>(name);
    };
    MoveMouseOver(widget(first));
    MoveMouseOver(widget(then));
    QCOMPARE(Colour("StaticText1"), mail);
    QCOMPARE(Colour("StaticText2"), home);
  }

  void aClickOnTheCreditsTurnsTheLinksBlue() {
    MoveMouseOver(Child<QLabel>("StaticText2"));
    QCOMPARE(Colour("StaticText2"), kRed);
    // A click on the ticker label turns the red link back to blue, as well as the other link.
    QTest::mouseClick(Child<QLabel>("Label4"), Qt::LeftButton);
    QCOMPARE(Colour("StaticText1"), kBlue);
    QCOMPARE(Colour("StaticText2"), kBlue);
  }

  void clickingALinkOpensItThroughTheShell_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("shellAnswer");
    QTest::newRow("mail") << "StaticText1"
                          << "mailto:info@belvasi.it?subject=Tarvo2000 Info" << true;
    QTest::newRow("home page") << "StaticText2"
                               << "http://www.belvasi.it/tarvo2000" << true;
    // The shell answers false here, as when no mail program is set up. The request is still
    // recorded once, and both links still end blue.
    QTest::newRow("no mail program") << "StaticText1"
                                     << "mailto:info@belvasi.it?subject=Tarvo2000 Info" << false;
  }
  void clickingALinkOpensItThroughTheShell() {
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QFETCH(bool, shellAnswer);
    shell_.answer = shellAnswer;
    QLabel* label = box_->findChild<QLabel*>(link);
    MoveMouseOver(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(shell_.opened, std::vector<std::string>{opened.toStdString()});
    QCOMPARE(Colour("StaticText1"), kBlue);
    QCOMPARE(Colour("StaticText2"), kBlue);
    // The answer goes back to true because init does not reset it.
    shell_.answer = true;
  }

  void showAboutBoxSetsTheButtonAndClosesOnEnterOnly() {
    QString button;
    bool stayedOnEscape = false;
    // The callback runs against the modal box once it is shown. Escape must leave it open; Return
    // closes it, and only then does ShowAboutBox return.
    tarvo::test::AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<TInfo*>(modal);
      QVERIFY(box);
      button = box->Button1->text();
      QTest::keyClick(box, Qt::Key_Escape);
      stayedOnEscape = box->isVisible();
      QTest::keyClick(box, Qt::Key_Return);
    });
    // The caption ends in a byte outside ASCII; the button must show it as the character compared
    // below.
    ShowAboutBox(shell_, "&Ok \xE8");
    QCOMPARE(button, QString::fromUtf8("&Ok è"));
    QVERIFY(stayedOnEscape);
  }
};

// The caller owns the new test object.
QObject* NewInfoTest() {
  return new InfoTest;
}

#include "InfoTest.moc"
