// The splash: a framed picture that closes after its five seconds or at a click.
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "WindowTests.h"
#include "ui/SplashUnit.h"

class SplashTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TSplashForm> splash_;

  // Looks a control up by object name; qFatal aborts the whole executable, not just this test,
  // when the name is missing.
  template <typename T>
  T* Child(const char* name) {
    T* child = splash_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

 private slots:
  // Each test gets a new splash, so the timer that is already running after construction starts
  // fresh every time.
  void init() { splash_ = std::make_unique<TSplashForm>(); }
  void cleanup() { splash_.reset(); }

  // The client area is inset 5 px on each side of the 300x200 window, which leaves a black border.
  // Pixels at x=2 and x=297 fall in that border, while (150,10) lies on the picture.
  void isAFramelessPictureInABlackBorder() {
    QVERIFY(splash_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash_->size(), QSize(300, 200));
    QCOMPARE(Child<QWidget>("client")->geometry(), QRect(5, 5, 290, 190));
    QCOMPARE(Child<QLabel>("Image1")->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(Child<QLabel>("Image1")->pixmap().size(), QSize(300, 200));
    QCOMPARE(splash_->palette().color(QPalette::Window), QColor(Qt::black));
    const QImage shot = splash_->grab().toImage();
    QCOMPARE(shot.pixelColor(2, 100), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(297, 100), QColor(Qt::black));
    QVERIFY(shot.pixelColor(150, 10) != QColor(Qt::black));
  }

  void closesWhenItsTimerTicks() {
    QTimer* timer = Child<QTimer>("Timer1");
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->isActive());
    splash_->open();
    QVERIFY(splash_->isVisible());
    // Firing timeout directly avoids waiting the 5000 ms.
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!splash_->isVisible());
    QCOMPARE(splash_->result(), int(QDialog::Accepted));
  }

  void closesAtAClickOnThePicture() {
    splash_->open();
    QTest::mouseClick(Child<QLabel>("Image1"), Qt::LeftButton);
    QVERIFY(!splash_->isVisible());
    QCOMPARE(splash_->result(), int(QDialog::Accepted));
  }

  void showSplashScreenReturnsWhenClosed() {
    // Drops the fixture's splash so that the only modal window is the one ShowSplashScreen opens.
    splash_.reset();
    bool centred = false;
    tarvo::test::AnswerNextModal([&](QWidget* modal) {
      const QRect desk = modal->screen()->availableGeometry();
      // Centred means the frame's centre and the available desktop's centre differ by at most 2 px
      // in Manhattan distance. The click then closes the splash so that ShowSplashScreen returns.
      centred = (modal->frameGeometry().center() - desk.center()).manhattanLength() <= 2;
      QTest::mouseClick(modal->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
    });
    ShowSplashScreen();
    QVERIFY(centred);
  }
};

// The caller takes ownership; main wraps the object in a unique_ptr.
QObject* NewSplashTest() {
  return new SplashTest;
}

#include "SplashTest.moc"
