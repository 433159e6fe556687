// The drawn pictures, at the sizes the windows show them.
#include <QTest>

#include "ui/Pictures.h"

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesAreDrawnAtTheirSizes() {
    QCOMPARE(tarvo::ui::AboutPicture().size(), QSize(277, 96));
    QCOMPARE(tarvo::ui::SplashPicture().size(), QSize(300, 200));
    QCOMPARE(tarvo::ui::BannerPicture(QSize(129, 33)).size(), QSize(129, 33));
    QVERIFY(!tarvo::ui::ProgramIcon().pixmap(32).isNull());
    QVERIFY(!tarvo::ui::OkGlyph().pixmap(16).isNull());
    // Drawn, not blank: the banner's middle is the warm orange of the message box.
    const QColor middle = tarvo::ui::BannerPicture(QSize(129, 33)).toImage().pixelColor(64, 30);
    QVERIFY2(middle.red() > 200 && middle.blue() < 120, qPrintable(middle.name()));
  }
};

QObject* NewPicturesTest() {
  return new PicturesTest;
}

#include "PicturesTest.moc"
