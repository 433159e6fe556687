/*
 * Implements the Dialogs service with modal Qt message boxes and file pickers. Each call first
 * makes sure the QApplication exists and converts program text for display; the pickers convert
 * the chosen path back and map an empty answer, as on cancel, to no value.
 */
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "ui/QtApplication.h"

namespace tarvo {
namespace {

// The captions the original toolkit gives its warning and confirmation boxes in Italian.
constexpr const char* kWarningCaption = "Attenzione";
constexpr const char* kConfirmationCaption = "Conferma";
constexpr const char* kOpenCaption = "Apri";

int ShowBox(QMessageBox::Icon icon, const char* caption, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  EnsureApplication();
  QMessageBox box(icon, QString::fromLatin1(caption), ToDisplayText(text), buttons);
  box.setDefaultButton(defaultButton);
  // exec returns the standard button that closed the box; AskConfirmation counts only Yes, so any
  // other way out reads as No.
  return box.exec();
}

}  // namespace

void QtDialogs::ShowWarning(const std::string& text) {
  ShowBox(QMessageBox::Warning, kWarningCaption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::AskConfirmation(const std::string& text) {
  return ShowBox(QMessageBox::Question, kConfirmationCaption, text,
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> QtDialogs::ChooseOpenFile(const std::string& filter,
                                                     const std::string& startFolder) {
  EnsureApplication();
  const QString chosen =
      QFileDialog::getOpenFileName(nullptr, QString::fromLatin1(kOpenCaption),
                                   ToDisplayText(startFolder), ToFileDialogFilter(filter));
  if (chosen.isEmpty()) return std::nullopt;
  return FromDisplayText(chosen);
}

std::optional<std::string> QtDialogs::ChooseFolder(const std::string& caption,
                                                   const std::string& root) {
  EnsureApplication();
  const QString chosen =
      QFileDialog::getExistingDirectory(nullptr, ToDisplayText(caption), ToDisplayText(root));
  if (chosen.isEmpty()) return std::nullopt;
  return FromDisplayText(chosen);
}

QString ToFileDialogFilter(const std::string& filter) {
  const QStringList parts = ToDisplayText(filter).split(QLatin1Char('|'));
  QStringList entries;
  // Parts are taken in description and mask pairs, and a trailing description without masks is
  // skipped. Example: "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)"; an empty
  // filter gives an empty string.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& m : masks) m = m.trimmed();
    entries << parts[i].trimmed() + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace tarvo
