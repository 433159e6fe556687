#include "ui/QtShell.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include "platform/posix/PosixFileSystem.h"
#include "ui/QtApplication.h"

namespace tarvo {

QUrl TargetUrl(const std::string& target) {
  const QString text = ToDisplayText(target);
  // A scheme of two or more letters ("http:", "mailto:"); "C:" alone would be a drive.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(text).hasMatch()) return QUrl(text);
  return QUrl::fromLocalFile(QString::fromStdString(SystemPath(target)));
}

bool QtShell::Open(const std::string& target) {
  if (target.empty()) return false;
  EnsureApplication();
  return QDesktopServices::openUrl(TargetUrl(target));
}

}  // namespace tarvo
