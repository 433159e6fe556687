#include "ui/QtSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/posix/PosixFileSystem.h"
#include "ui/QtApplication.h"

namespace tarvo {

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

void QtSound::PlayWave(const std::string& path) {
  EnsureApplication();
  if (playing_) playing_->stop();
  playing_.reset();
  const QString file = QString::fromStdString(SystemPath(path));
  if (path.empty() || !QFileInfo(file).isFile()) {
    QApplication::beep();
    return;
  }
  playing_ = std::make_unique<QSoundEffect>();
  QSoundEffect* effect = playing_.get();
  // Loading happens in the background; a file that turns out not to be a playable wave gives the
  // alert sound instead.
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) QApplication::beep();
  });
  effect->setSource(QUrl::fromLocalFile(file));
  effect->play();
}

}  // namespace tarvo
