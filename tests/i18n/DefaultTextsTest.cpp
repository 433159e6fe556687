/*
 * Checks the built-in text table three ways. First, every entry loaded by LoadDefaultTexts must
 * equal its UTF-8 expectation passed through Utf8ToCp1252, so both sides are compared in the
 * single-byte encoding the table holds. Second, entries whose bytes look like line breaks, markers
 * or padding are pinned with raw escapes. Third, the Dictionary bounds are tested: reads outside
 * the valid range give "", writes outside it are dropped, and LoadDefaultTexts overwrites only the
 * entries below BuiltInTextCount, leaving the upper ones as they were.
 */
#include "i18n/DefaultTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "i18n/Cp1252.h"
#include "i18n/Dictionary.h"

namespace tarvo {
namespace {

// The built-in texts as they read, typed here in UTF-8 (this file's encoding) so that the check
// does not share the Windows-1252 escapes of the table it checks.
// clang-format off
const std::array<const char*, BuiltInTextCount> kExpectedTexts = {
      /*   0 */ "2000.01",
      /*   1 */ "Oggi è %1",
      /*   2 */ "Gennaio",
      /*   3 */ "Febbraio",
      /*   4 */ "Marzo",
      /*   5 */ "Aprile",
      /*   6 */ "Maggio",
      /*   7 */ "Giugno",
      /*   8 */ "Luglio",
      /*   9 */ "Agosto",
      /*  10 */ "Settembre",
      /*  11 */ "Ottobre",
      /*  12 */ "Novembre",
      /*  13 */ "Dicembre",
      /*  14 */ "Domenica",
      /*  15 */ "Lunedi",
      /*  16 */ "Martedi",
      /*  17 */ "Mercoledi",
      /*  18 */ "Giovedi",
      /*  19 */ "Venerdi",
      /*  20 */ "Sabato",
      /*  21 */ "&Modifica",
      /*  22 */ "Apri con &Notepad...",
      /*  23 */ "&Visualizza",
      /*  24 */ "Ricorrenze del &mese",
      /*  25 */ "Ricorrenze dell'&anno",
      /*  26 */ "A&ggiorna",
      /*  27 */ "&Plugins",
      /*  28 */ "&?",
      /*  29 */ "&Non ricordarmelo",
      /*  30 */ "Per oggi basta!",
      /*  31 */ "&Ok",
      /*  32 */ "Ok ok! Ho capito!",
      /*  33 */ "l'anniversario",
      /*  34 */ "il compleanno",
      /*  35 */ "OGGI c'è %1",
      /*  36 */ "DOMANI c'è %1",
      /*  37 */ "Dopodomani c'è %1",
      /*  38 */ "Tra %1 giorni c'è %2",
      /*  39 */ "Oggi è sabato: ultimo giorno per comprare un regalo",
      /*  40 */ "E&sci",
      /*  41 */ "un anno",
      /*  42 */ "%1 anni",
      /*  43 */ "Vuoi salvare le modifiche apportate?",
      /*  44 */ "Vuoi veramente cancellare le %1 ricorrenze selezionate?",
      /*  45 */ "Percorso dei file di %1",
      /*  46 */ "Abilita Suoni",
      /*  47 */ "Percorso del file audio",
      /*  48 */ "&Opzioni",
      /*  49 */ "Cancella automaticamente gli appuntamenti scaduti",
      /*  50 */ "Preavviso",
      /*  51 */ "Cadenza",
      /*  52 */ "&Salva",
      /*  53 */ "&Annulla",
      /*  54 */ "Anniversario",
      /*  55 */ "Compleanno",
      /*  56 */ "Appuntamento",
      /*  57 */ "Settimanale",
      /*  58 */ "Banner",
      /*  59 */ "Flag",
      /*  60 */ "&Tarvo",
      /*  61 */ "&Fisso",
      /*  62 */ "Data",
      /*  63 */ "Preavviso",
      /*  64 */ "Frase",
      /*  65 */ "Wave",
      /*  66 */ "&Scrivi",
      /*  67 */ "&Settimanale",
      /*  68 */ "Cambia colore",
      /*  69 */ "Testo",
      /*  70 */ "Sfondo",
      /*  71 */ "Italiano",
      /*  72 */ "Lingua",
      /*  73 */ "&Aggiorna",
      /*  74 */ "Esegui automaticamente all'avvio",
      /*  75 */ "Aggiunge nel Registro di configurazione il riferimento a TarvoLauncher",
      /*  76 */ "&Configura...",
      /*  77 */ "Il %1 c'era %2",
      /*  78 */ "Non è stato trovato il file %1.%CRSi desidera crearne uno nuovo?",
      /*  79 */ "Sono state trovate voci nel registro che fanno riferimento ad una vecchia versione di Tarvo.#CR#Si desidera procedere all'aggiornamento utilizzando queste voci?",
      /*  80 */ "Installazione",
      /*  81 */ "Suoni",
      /*  82 */ "Aspetto",
      /*  83 */ "Dizionari",
      /*  84 */ "Tarvo 2000 non è configurato correttamente.\n\rSi prega di riconfigurarlo.",
      /*  85 */ "Cambia Font",
      /*  86 */ "Ripristina le vecchie impostazioni",
      /*  87 */ "&Disinstalla",
      /*  88 */ "Inserisci Nuova Ricorrenza",
      /*  89 */ "Utilizza il tasto destro del mouse per inserire o modificare una ricorrenza",
      /*  90 */ "Questo appuntamento è scaduto. Per eliminarlo premi tasto destro e seleziona Elimina",
      /*  91 */ "Anniversario identifica una ricorrenza che verrà segnalata ogni mese.",
      /*  92 */ "Compleanno, come dice la parola stessa, è una ricorrenza che viene segnalata solo una volta l'anno.",
      /*  93 */ "L'Appuntamento viene ricordato una volta sola.",
      /*  94 */ "Settimanale è un appuntamento che ricorre ogni settimana.",
      /*  95 */ "Un Banner è invece una ricorrenza fissa che viene mostrata indipendentemente dalla data.",
      /*  96 */ "Scegli il tipo di ricorrenza che vuoi definire.",
      /*  97 */ "< Indietro",
      /*  98 */ "Avanti >",
      /*  99 */ "Vuoi veramente uscire ?",
      /* 100 */ "Inserisci la frase che verrà visualizzata durante la notifica della ricorrenza.",
      /* 101 */ "Ricordati che alla frase viene automaticamente aggiunto un prefisso del tipo \"Tra n giorni c'è ..\" o \"Domani c'è ..\"",
      /* 102 */ "Opzionalmente puoi aggiungere dei nomi di file prefissandoli all'interno del testo con un carattere @",
      /* 103 */ "(Ad Es: il mio compleanno @c:\\happybirthday.wav @c:\\documenti\\listaregali.txt).",
      /* 104 */ "Scegli la data riferita alla ricorrenza. Nel caso di compleanni, anniversari o banner l'anno è solo indicativo.",
      /* 105 */ "Imposta i giorni di preavviso (quanti giorni prima viene segnalata la ricorrenza)",
      /* 106 */ "Imposta la cadenza della notifica (Ogni n giorni prima della scadenza verrà visualizzata la notifica).",
      /* 107 */ "Vuoi salvare la nuova ricorrenza?",
      /* 108 */ "Aggiungi file",
      /* 109 */ " gg",
      /* 110 */ "Manca il campo Frase o il campo Tipo",
      /* 111 */ "Gestione Ricorrenze",
      /* 112 */ " Tipo di ricorrenza ",
      /* 113 */ "Vuoi veramente cancellare %1 ?",
      /* 114 */ "Il Flag non viene attualmente utilizzato",
      /* 115 */ "&Gestione ricorrenze...",
      /* 116 */ "Personali (%1)",
      /* 117 */ "Comuni (%1)",
      /* 118 */ "Non è stata trovata nessuna ricorrenza valida",
      /* 119 */ "Attiva supporto MultiUtente",
      /* 120 */ "Cartella",
      /* 121 */ "Comuni",
      /* 122 */ "Apri con doppio click",
      /* 123 */ "Segnala i sabati per comprare i regali",
};
// clang-format on

TEST(DefaultTexts, EveryEntryReadsBackByteForByte) {
  // A default-constructed Dictionary is filled here only by LoadDefaultTexts, so every compared
  // entry comes from the table.
  Dictionary dictionary;
  LoadDefaultTexts(dictionary);
  for (int entry = 0; entry < BuiltInTextCount; ++entry) {
    // The expected side is converted, so a UTF-8 "è" (C3 A8) becomes the single byte E8 before the
    // comparison. A table character outside Windows-1252 would appear as "?" on the expected side
    // and fail. The streamed "entry" names the failing index because EXPECT_EQ lets the loop go
    // on.
    EXPECT_EQ(dictionary.Text(entry), Utf8ToCp1252(kExpectedTexts[static_cast<std::size_t>(entry)]))
        << "entry " << entry;
  }
}

// These expectations use hex escapes directly rather than Utf8ToCp1252, so they pin the stored
// bytes without depending on the converter.
TEST(DefaultTexts, LineBreaksAndMarkerLookalikesAreRawBytes) {
  // The accented letter is the single byte E8, and the marker "%1" is returned as stored;
  // DefaultText does no filling.
  EXPECT_EQ(DefaultText(1), "Oggi \xE8 %1");
  // The break is line feed then carriage return, in that order, and both bytes are kept.
  EXPECT_EQ(DefaultText(84),
            "Tarvo 2000 non \xE8 configurato correttamente.\n\rSi prega di riconfigurarlo.");
  // "%CR" and "#CR#" are looked up as literal substrings, so DefaultText returns them unchanged
  // rather than turning them into line breaks.
  EXPECT_NE(DefaultText(78).find("%1.%CRSi"), std::string_view::npos);
  EXPECT_NE(DefaultText(79).find("Tarvo.#CR#Si"), std::string_view::npos);
  // Leading and trailing spaces belong to the text. Trimming anywhere in the table path would
  // break these two checks.
  EXPECT_EQ(DefaultText(109), " gg");
  EXPECT_EQ(DefaultText(112), " Tipo di ricorrenza ");
}

// Covers the edges of the Dictionary index range and shows that the built-ins leave the entries
// above them untouched.
TEST(DefaultTexts, FreshDictionaryIsEmptyAndBuiltInsLeaveTheUpperEntries) {
  Dictionary dictionary;
  // Index -1 and DictionarySize are each one step outside the valid range. A fresh dictionary
  // answers "" for them, as it does for every valid entry.
  for (int entry = -1; entry <= DictionarySize; ++entry) EXPECT_EQ(dictionary.Text(entry), "");
  // Each upper entry gets a distinct mark, "x" plus its index, so any overwrite by
  // LoadDefaultTexts would show which entry it hit.
  for (int entry = BuiltInTextCount; entry < DictionarySize; ++entry) {
    dictionary.SetText(entry, "x" + std::to_string(entry));
  }
  // Writes just past each end are dropped. The later check of Text(DictionarySize) confirms that
  // nothing was stored.
  dictionary.SetText(DictionarySize, "ignored");
  dictionary.SetText(-1, "ignored");
  // Loads the built-ins over a dictionary whose upper entries are already filled.
  LoadDefaultTexts(dictionary);
  // Spot-checks the first entry and a late built-in entry.
  EXPECT_EQ(dictionary.Text(0), "2000.01");
  EXPECT_EQ(dictionary.Text(123), "Segnala i sabati per comprare i regali");
  // Every entry from BuiltInTextCount upward still holds its mark, so the load wrote nothing above
  // the table.
  for (int entry = BuiltInTextCount; entry < DictionarySize; ++entry) {
    EXPECT_EQ(dictionary.Text(entry), "x" + std::to_string(entry));
  }
  EXPECT_EQ(dictionary.Text(DictionarySize), "");
  // DefaultText also answers "" just past the table and below it, instead of failing.
  EXPECT_EQ(DefaultText(BuiltInTextCount), "");
  EXPECT_EQ(DefaultText(-1), "");
}

}  // namespace
}  // namespace tarvo
