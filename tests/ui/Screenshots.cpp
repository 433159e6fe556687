// Takes the screenshots of docs/screenshots: the main window on 20 December 2000 and the about
// box, as the screen shows them (with the window manager's frames when one runs).
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'openbox & sleep 1; ui_screenshots
//   docs/screenshots'
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ProgramStandIn.h"
#include "support/Doubles.h"
#include "ui/Forminfo.h"
#include "ui/SplashUnit.h"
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

  tarvo::MainWindowState& state = tarvo::test::Script().state;
  state.caption = "Tarvo 2000    Oggi \xE8 Mercoledi 20 Dicembre 2000";
  state.messageLines = {"Tra 5 giorni c'\xE8 natale"};
  state.backColor = 3511023;
  state.foreColor = 0;
  state.button2Enabled = false;
  state.button2Hint = "Per oggi basta!";
  state.button1Hint = "Ok ok! Ho capito!";
  state.comuni = "Comuni (Tarvo.cfg)";
  state.personaliVisible = false;
  state.notepadUserCfgVisible = false;

  tarvo::test::TestPlatform platform;
  NoWindows windows;
  tarvo::TarvoProgram program(platform.platform, windows, {});
  program.FormCreate();
  TTarvo2000vx window(program);
  window.show();
  Save(&window, out.filePath(QStringLiteral("main-window.png")));

  TInfo about(platform.shell);
  about.Button1->setText(QStringLiteral("&Ok"));
  about.show();
  Save(&about, out.filePath(QStringLiteral("about.png")));
  about.hide();

  TSplashForm splash;
  splash.show();
  Save(&splash, out.filePath(QStringLiteral("splash.png")));
  return 0;
}
