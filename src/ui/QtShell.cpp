#include "ui/QtShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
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

QString ProgramToStart(const std::string& target) {
  const QUrl url = TargetUrl(target);
  if (!url.isLocalFile()) return {};
  const QString local = url.toLocalFile();
  if (!local.contains(u'/')) return QStandardPaths::findExecutable(local);  // a bare program name
  const QFileInfo info(local);
  if (!info.isFile() || !info.isExecutable()) return {};
  // The execute bit alone does not make a program (files on some mounted disks all carry it).
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  for (const char* program : {"application/x-executable", "application/x-pie-executable",
                              "application/x-sharedlib", "application/x-shellscript"}) {
    if (type.inherits(QString::fromLatin1(program))) return info.absoluteFilePath();
  }
  return {};
}

bool QtShell::Open(const std::string& target) {
  if (target.empty()) return false;
  EnsureApplication();
  // A program is started as it is, without a shell; anything else goes to its default application.
  const QString program = ProgramToStart(target);
  if (!program.isEmpty()) return QProcess::startDetached(program, {});
  return QDesktopServices::openUrl(TargetUrl(target));
}

}  // namespace tarvo
