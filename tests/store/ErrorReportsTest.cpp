/*
 * Checks that ErrorMessage turns each numeric code into its fixed text and that ReportError shows
 * that text as one warning. Each message puts the first text argument in the places the code needs
 * it. Codes 2 to 8 and 18 also start with a header built from the second argument.
 */
#include "store/ErrorReports.h"

#include <gtest/gtest.h>

#include "support/Doubles.h"

namespace tarvo {
namespace {

TEST(ErrorReports, EveryCodeGivesItsMessage) {
  // A one-character t makes each substitution easy to spot. For codes 2 to 8 and 18 it stands
  // where a line number goes; for the other codes it stands where a name goes.
  const std::string t = "4";
  const std::string f = "/p/Tarvo.cfg";
  // Only codes 2 to 8 and 18 begin with this header, which ends in "\n\r" before the code's own
  // sentence.
  const std::string in = "Errore in /p/Tarvo.cfg\n\r";
  // Codes 0, 19 and -1 all give the same text. This covers both ends of the known range and a
  // negative value.
  const std::vector<std::pair<int, std::string>> table = {
      {0, "Errore Sconosciuto"},
      {1, "Non trovo il file 4.\n\rDevi configurare Tarvo 2000"},
      {2, in + "La riga 4 \xE8 vuota"},
      {3, in + "Tipo non riconosciuto alla riga 4"},
      {4, in + "Manca la frase alla riga 4"},
      {5, in + "Flag non valido alla riga 4"},
      {6, in + "Data non valida alla riga 4"},
      {7, in + "Il preavviso \xE8 errato alla riga 4"},
      {8, in + "Mancano i \";\" alla riga 4"},
      {9, "Non \xE8 stato trovato il dizionario.\n\r4 prover\xE0 ad installare il dizionario di "
          "default"},
      {10, "Non trovo il dizionario 4.\n\rSi prega di configurare correttamente 4."},
      {11, "Nessun dizionario selezionato. Devi sceglierne uno"},
      {12, "La versione del dizionario non \xE8 corretta.\n\r4 prover\xE0 ad installare il "
           "dizionario di default"},
      {13, "4 non \xE8 stato configurato correttamente.\n\rImpossibile caricare il dizionario. 4 "
           "cercher\xE0 di caricare\n\ril dizionario di default"},
      {14, "Si consiglia di configurare 4"},
      {15, "Mancano delle chiavi importanti nel registro di configurazione.\n\rConfigurare 4."},
      {16, "Non \xE8 stato trovato il file 4.\n\rTarvo 2000 ne creer\xE0 uno nuovo."},
      {17, "Attenzione! Questa \xE8 la prima volta che state eseguendo Tarvo 2000.\n\rIl "
           "programma creer\xE0 le chiavi necessarie nel Registro di Configurazione."},
      {18, in + "Step invalido alla riga 4"},
      {19, "Errore Sconosciuto"},
      {-1, "Errore Sconosciuto"},
  };
  for (const auto& [code, message] : table) {
    // Streaming the code names the failing row, because the loop otherwise reports only the two
    // strings.
    EXPECT_EQ(ErrorMessage(code, t, f), message) << "code " << code;
  }
}

TEST(ErrorReports, DictionaryFailureNamesTheProgramTwice) {
  // Code 13 substitutes t in two places, so a name containing a space checks both. The empty file
  // argument shows that f is not used by this code.
  EXPECT_EQ(ErrorMessage(13, "Tarvo 2000", ""),
            "Tarvo 2000 non \xE8 stato configurato correttamente.\n\rImpossibile caricare il "
            "dizionario. Tarvo 2000 cercher\xE0 di caricare\n\ril dizionario di default");
}

TEST(ErrorReports, ReportShowsOneWarningBox) {
  test::ScriptedDialogs dialogs;
  // Code 6 is a file error, so the single warning is the header made from the path followed by the
  // line-number sentence.
  ReportError(dialogs, 6, "4", "/p/Tarvo.cfg");
  ASSERT_EQ(dialogs.warnings.size(), 1u);
  EXPECT_EQ(dialogs.warnings[0], "Errore in /p/Tarvo.cfg\n\rData non valida alla riga 4");
}

}  // namespace
}  // namespace tarvo
