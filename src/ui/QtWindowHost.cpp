/*
 * Implements the WindowHost requests. The installer and configurator requests only show a message
 * naming the settings file, which is converted to Windows-1252 program text before joining it. The
 * splash and about requests make sure the QApplication exists and open their modal boxes over the
 * active window.
 */
#include "ui/QtWindowHost.h"

#include <utility>

#include <QApplication>

#include "i18n/Cp1252.h"
#include "ui/Forminfo.h"
#include "ui/QtApplication.h"
#include "ui/SplashUnit.h"

namespace tarvo {

QtWindowHost::QtWindowHost(Dialogs& dialogs, Shell& shell, std::string registryFile)
    : dialogs_(dialogs), shell_(shell), registryFile_(std::move(registryFile)) {}

bool QtWindowHost::ShowInstaller() {
  dialogs_.ShowMessage(
      "Tarvo 2000 non \xE8 installato.\n\r"
      "Il programma di installazione non \xE8 ancora disponibile: scrivere le impostazioni "
      "nella chiave [HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000] del file\n\r" +
      Utf8ToCp1252(registryFile_) +
      "\n\r(formato REGEDIT4, righe \"Nome\"=\"valore\"; vedere il README).");
  // Returning false makes the caller treat the installer as not completed.
  return false;  // as if the installer was cancelled: the program ends with exit code 0
}

void QtWindowHost::ShowConfigurator() {
  dialogs_.ShowMessage(
      "Il configuratore non \xE8 ancora disponibile.\n\r"
      "Le impostazioni si modificano nel file\n\r" +
      Utf8ToCp1252(registryFile_) + ".");
}

void QtWindowHost::ShowSplash() {
  EnsureApplication();
  // With no active window, the splash opens without a parent.
  ShowSplashScreen(QApplication::activeWindow());
}

void QtWindowHost::ShowAbout(const std::string& okCaption) {
  EnsureApplication();
  ShowAboutBox(shell_, okCaption, QApplication::activeWindow());
}

// The reminder manager comes with its own window.
void QtWindowHost::ShowManager(int /*fileChoice*/) {}

}  // namespace tarvo
