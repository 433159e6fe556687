// Takes the screenshots of docs/screenshots: the main window of a start at log-on on
// 20 December 2000, the about box and the splash, as the screen shows them (with the window
// manager's frames when one runs).
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'openbox & sleep 2; ui_screenshots
//   docs/screenshots'
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "InstalledProgram.h"
#include "ui/Forminfo.h"
#include "ui/SplashUnit.h"
#include "ui/tarvo2000unit.h"

namespace {

void Save(QWidget* window, const QString& file) {
  QTest::qWait(700);
  const QRect frame = window->frameGeometry().adjusted(-6, -6, 6, 6);
  const QPixmap shot =
      window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (!shot.save(file)) qFatal("cannot write %s", qPrintable(file));
  // A closer look at the drawing, for checking it by eye.
  if (const QString zoom = qEnvironmentVariable("TARVO_SHOT_ZOOM"); !zoom.isEmpty())
    shot.scaled(shot.size() * 3).save(QDir(zoom).filePath(QFileInfo(file).fileName()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

  tarvo::test::InstalledProgram installed;
  if (installed.Start({"/1"}).end) qFatal("the start-up ended the program");
  TTarvo2000vx window(*installed.program);
  window.show();
  Save(&window, out.filePath(QStringLiteral("main-window.png")));

  TInfo about(installed.test.shell);
  about.Button1->setText(QStringLiteral("&Ok"));
  about.show();
  Save(&about, out.filePath(QStringLiteral("about.png")));
  about.hide();

  TSplashForm splash;
  splash.show();
  Save(&splash, out.filePath(QStringLiteral("splash.png")));
  return 0;
}
