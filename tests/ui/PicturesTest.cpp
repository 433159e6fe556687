// What the windows share: program text turned into display text, and the drawn pictures.
#include <QTest>

#include "ui/Pictures.h"

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void displayTextConvertsAndJoinsLineBreaks_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("shown");
    QTest::newRow("accent") << QByteArray("c'\xE8 natale") << QString::fromUtf8("c'è natale");
    QTest::newRow("euro, not Latin-1") << QByteArray("\x80 5") << QString::fromUtf8("€ 5");
    QTest::newRow("LF CR is one break") << QByteArray("a\n\rb") << QStringLiteral("a\nb");
    QTest::newRow("CR LF is one break") << QByteArray("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("two LF CR are two") << QByteArray("a\n\r\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("LF LF are two") << QByteArray("a\n\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("LF CR LF: pair, then one") << QByteArray("a\n\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("break at the end") << QByteArray("a\n\r") << QStringLiteral("a\n");
  }
  void displayTextConvertsAndJoinsLineBreaks() {
    QFETCH(QByteArray, program);
    QFETCH(QString, shown);
    QCOMPARE(tarvo::ui::DisplayText(program.toStdString()), shown);
  }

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

QObject* NewPicturesTest() { return new PicturesTest; }

#include "PicturesTest.moc"
