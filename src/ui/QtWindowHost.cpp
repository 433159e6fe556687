#include "ui/QtWindowHost.h"

#include <utility>

#include "i18n/Cp1252.h"

namespace tarvo {

QtWindowHost::QtWindowHost(Dialogs& dialogs, std::string registryFile)
    : dialogs_(dialogs), registryFile_(std::move(registryFile)) {}

bool QtWindowHost::ShowInstaller() {
  dialogs_.ShowMessage(
      "Tarvo 2000 non \xE8 installato.\n\r"
      "Il programma di installazione non \xE8 ancora disponibile: scrivere le impostazioni "
      "nella chiave [HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000] del file\n\r" +
      Utf8ToCp1252(registryFile_) +
      "\n\r(formato REGEDIT4, righe \"Nome\"=\"valore\"; vedere il README).");
  return false;  // as if the installer was cancelled: the program ends with exit code 0
}

void QtWindowHost::ShowConfigurator() {
  dialogs_.ShowMessage(
      "Il configuratore non \xE8 ancora disponibile.\n\r"
      "Le impostazioni si modificano nel file\n\r" +
      Utf8ToCp1252(registryFile_) + ".");
}

// These windows come with the splash screen, the about box and the reminder manager.
void QtWindowHost::ShowSplash() {}
void QtWindowHost::ShowAbout() {}
void QtWindowHost::ShowManager(int /*fileChoice*/) {}

}  // namespace tarvo
