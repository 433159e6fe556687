/*
 * Turns a numbered error code into an Italian message and shows it as a warning. The text t fills
 * in a line number, a file name or the program's name depending on the code, while f names the
 * file only for the parsing errors that start with the in-file prefix.
 */
#include "store/ErrorReports.h"

namespace tarvo {
namespace {

constexpr const char* kBreak = "\n\r";
constexpr const char* kProgramName = "Tarvo 2000";

}  // namespace

std::string ErrorMessage(int code, const std::string& t, const std::string& f) {
  // Built for every code, though only 2 to 8 and 18 use it; with f "a.cfg" and t "12", code 3
  // gives "Errore in a.cfg", the break, then "Tipo non riconosciuto alla riga 12".
  const std::string inFile = std::string("Errore in ") + f + kBreak;
  switch (code) {
    // Codes 1, 9, 10 and 12 to 16 use t as a name and ignore f; codes 11 and 17 ignore both
    // arguments.
    case 1:
      return "Non trovo il file " + t + "." + kBreak + "Devi configurare " + kProgramName;
    case 2:
      return inFile + "La riga " + t + " \xE8 vuota";
    case 3:
      return inFile + "Tipo non riconosciuto alla riga " + t;
    case 4:
      return inFile + "Manca la frase alla riga " + t;
    case 5:
      return inFile + "Flag non valido alla riga " + t;
    case 6:
      return inFile + "Data non valida alla riga " + t;
    case 7:
      return inFile + "Il preavviso \xE8 errato alla riga " + t;
    case 8:
      return inFile + "Mancano i \";\" alla riga " + t;
    case 9:
      // Messages that begin with a literal wrap it in std::string, because adding two character
      // pointers would not compile; those that begin with t or inFile already start from a string.
      return std::string("Non \xE8 stato trovato il dizionario.") + kBreak + t +
             " prover\xE0 ad installare il dizionario di default";
    case 10:
      return "Non trovo il dizionario " + t + "." + kBreak +
             "Si prega di configurare correttamente " + t + ".";
    case 11:
      return "Nessun dizionario selezionato. Devi sceglierne uno";
    case 12:
      return std::string("La versione del dizionario non \xE8 corretta.") + kBreak + t +
             " prover\xE0 ad installare il dizionario di default";
    case 13:
      return t + " non \xE8 stato configurato correttamente." + kBreak +
             "Impossibile caricare il dizionario. " + t + " cercher\xE0 di caricare" + kBreak +
             "il dizionario di default";
    case 14:
      return "Si consiglia di configurare " + t;
    case 15:
      return std::string("Mancano delle chiavi importanti nel registro di configurazione.") +
             kBreak + "Configurare " + t + ".";
    case 16:
      return "Non \xE8 stato trovato il file " + t + "." + kBreak + kProgramName +
             " ne creer\xE0 uno nuovo.";
    case 17:
      return std::string("Attenzione! Questa \xE8 la prima volta che state eseguendo Tarvo 2000.") +
             kBreak +
             "Il programma creer\xE0 le chiavi necessarie nel Registro di Configurazione.";
    case 18:
      return inFile + "Step invalido alla riga " + t;
    // Any code outside 1 to 18 gets the generic message rather than an empty one.
    default:
      return "Errore Sconosciuto";
  }
}

void ReportError(Dialogs& dialogs, int code, const std::string& t, const std::string& f) {
  dialogs.ShowWarning(ErrorMessage(code, t, f));
}

}  // namespace tarvo
