#include "ui/QtApplication.h"

#include <QApplication>

#include "i18n/Cp1252.h"

namespace tarvo {
namespace {

int gFallbackArgc = 1;
char gFallbackName[] = "tarvo2000";
char* gFallbackArgv[] = {gFallbackName, nullptr};

int* gArgc = &gFallbackArgc;
char** gArgv = gFallbackArgv;

// Never destroyed by static destruction (too late for Qt): main releases it, and a process that
// ends otherwise leaves it to the system.
QApplication* gApplication = nullptr;

}  // namespace

void KeepCommandLine(int& argc, char** argv) {
  gArgc = &argc;
  gArgv = argv;
}

QApplication& EnsureApplication() {
  if (gApplication == nullptr) {
    gApplication = new QApplication(*gArgc, gArgv);
    // The name only: a display name set explicitly would be appended to every window caption.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  }
  return *gApplication;
}

bool ApplicationExists() {
  return gApplication != nullptr;
}

void ReleaseApplication() {
  delete gApplication;
  gApplication = nullptr;
}

QString ToDisplayText(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool pair = i + 1 < text.size() &&
                      ((c == '\n' && text[i + 1] == '\r') || (c == '\r' && text[i + 1] == '\n'));
    if (pair) {
      joined += '\n';
      ++i;
    } else {
      joined += c;
    }
  }
  return QString::fromStdString(Cp1252ToUtf8(joined));
}

std::string FromDisplayText(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace tarvo
