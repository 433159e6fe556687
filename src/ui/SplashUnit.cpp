/*
 * Shows a frameless, black-bordered modal splash: a 300 by 200 window (a 290 by 190 client plus 5
 * pixels on each side) centred on the screen's available area. A single-shot five-second timer and
 * a button release on the picture both go through Timer1Timer, which accepts the dialog, ends
 * ShowSplashScreen's exec and frees the stack object.
 */
#include "ui/SplashUnit.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "ui/Pictures.h"

namespace {
constexpr int kBorder = 5;
constexpr QSize kClient(290, 190);
}  // namespace

TSplashForm::TSplashForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SplashForm"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowIcon(tarvo::ui::ProgramIcon());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
  setFixedSize(kClient.width() + 2 * kBorder, kClient.height() + 2 * kBorder);

  // The client area inside the black border; the picture is larger and shows its top left part.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setGeometry(kBorder, kBorder, kClient.width(), kClient.height());
  Image1 = new QLabel(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  const QPixmap picture = tarvo::ui::SplashPicture();
  Image1->setPixmap(picture);
  Image1->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
  Image1->installEventFilter(this);

  if (const QScreen* screen = this->screen()) {
    QRect place = geometry();
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  Timer1->start();
}

void TSplashForm::Timer1Timer() {
  // Stopping keeps the pending timeout from firing after a click has already closed the box.
  Timer1->stop();
  accept();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Timer1Timer();
    // The release is consumed, so the picture label never sees it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowSplashScreen(QWidget* parent) {
  TSplashForm splash(parent);
  splash.exec();
}
