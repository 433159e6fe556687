/*
 * Fills a MainWindowState from the dictionary and the settings: button and menu texts, file menu
 * items that depend on multi-user support, a caption holding today's date in words, and the
 * message box colours. Each function writes only its own fields, so none of them overwrites
 * another's work. A colour setting that is not a whole number makes ApplyColours throw TarvoError
 * before either colour is changed.
 */
#include "app/MainWindowTexts.h"

#include "i18n/TextTemplates.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// Dictionary entries of the main window.
constexpr int kToday = 1;    // "Oggi è %1"
constexpr int kJanuary = 2;  // to 13, December
constexpr int kSunday = 14;  // to 20, Saturday
constexpr int kModifica1 = 21;
constexpr int kApriconNotepad = 22;
constexpr int kVisualizza1 = 23;
constexpr int kDelmese1 = 24;
constexpr int kDellanno1 = 25;
constexpr int kAggiorna1 = 26;
constexpr int kPlugins1 = 27;
constexpr int kButton2Caption = 29;
constexpr int kButton2Hint = 30;
constexpr int kButton1Caption = 31;
constexpr int kButton1Hint = 32;
constexpr int kEsci1 = 40;
constexpr int kConfigura1 = 76;
constexpr int kGestioneRicorrenze = 115;
constexpr int kPersonali = 116;  // "Personali (%1)"
constexpr int kComuni = 117;     // "Comuni (%1)"

constexpr const char* kCaptionPrefix = "Tarvo 2000    ";

int ReadColour(const Registry& registry, const char* name, const char* defaultText) {
  std::string text = ReadSetting(registry, ProgramKey, name);
  // An empty or missing setting falls back to the default text, which is then parsed like a stored
  // one.
  if (text.empty()) text = defaultText;
  const auto number = ParseWholeNumber(text);
  // The error quotes the rejected text, so the user sees which value failed.
  if (!number) throw TarvoError("'" + text + "' non \xE8 un valore intero valido");
  return *number;
}

}  // namespace

void ApplyTexts(const Registry& registry, const Dictionary& dictionary, MainWindowState& state) {
  // 1.
  state.button2Caption = dictionary.Text(kButton2Caption);
  state.button2Hint = dictionary.Text(kButton2Hint);
  state.button1Caption = dictionary.Text(kButton1Caption);
  state.button1Hint = dictionary.Text(kButton1Hint);
  // 2.
  state.modifica1 = dictionary.Text(kModifica1);
  state.delmese1 = dictionary.Text(kDelmese1);
  state.dellanno1 = dictionary.Text(kDellanno1);
  state.aggiorna1 = dictionary.Text(kAggiorna1);
  state.plugins1 = dictionary.Text(kPlugins1);
  state.visualizza1 = dictionary.Text(kVisualizza1);
  state.esci1 = dictionary.Text(kEsci1);
  state.configura1 = dictionary.Text(kConfigura1);
  state.apriconNotepad = dictionary.Text(kApriconNotepad);
  state.gestioneRicorrenze = dictionary.Text(kGestioneRicorrenze);
  // 3.
  const std::string commonName = CommonFileName(registry);
  state.comuni = FillTemplate(dictionary.Text(kComuni), commonName);
  state.notepadTarvocfg = commonName;
  // 4.
  if (!IsMultiUser(registry)) {
    state.personaliVisible = false;
    state.notepadUserCfgVisible = false;
    return;
  }
  // 5.
  const std::string personalName = PersonalFileName(registry);
  state.personali = FillTemplate(dictionary.Text(kPersonali), personalName);
  state.personaliVisible = true;
  state.notepadUserCfg = personalName;
  state.notepadUserCfgVisible = true;
}

std::string BuildDateText(int dayNumber, const Dictionary& dictionary) {
  const CalendarDate date = DateFromDayNumber(dayNumber);
  // Weekday and month pick entries by offset: a WeekDay of 1 gives entry 14, Sunday, and June
  // (month 6) gives entry 2 + 5 = 7. The day is written with to_string, hence no leading zero.
  return dictionary.Text(kSunday + WeekDay(dayNumber) - 1) + " " + std::to_string(date.day) + " " +
         dictionary.Text(kJanuary + date.month - 1) + " " + std::to_string(date.year);
}

void ApplyCaption(const Registry& registry, const Dictionary& dictionary, int today,
                  MainWindowState& state) {
  // 1.
  state.image1Hint = MakerNotice;
  // 2.
  std::string caption =
      kCaptionPrefix + FillTemplate(dictionary.Text(kToday), BuildDateText(today, dictionary));
  // 3.
  if (IsMultiUser(registry)) caption += " (" + WindowsUserName(registry) + ")";
  // The caption is assigned only once it is fully built, so an exception while building it keeps
  // the old caption, though image1Hint is already set.
  state.caption = std::move(caption);
}

void ApplyColours(const Registry& registry, MainWindowState& state) {
  // Both are read before either is set, so a bad one leaves the box as it was.
  const int back = ReadColour(registry, "BackColor", DefaultBackColor);
  const int fore = ReadColour(registry, "ForeColor", DefaultForeColor);
  state.backColor = back;
  state.foreColor = fore;
}

}  // namespace tarvo
