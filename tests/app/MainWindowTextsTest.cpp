// Dressing the main window: texts, caption and colours.
#include <gtest/gtest.h>

#include "app/MainWindowTexts.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

// The fixture loads the built-in texts, sets the common file name to "tarvo.cfg" and sets the
// current user to "U". The captions below are built from these two values, for example "Comuni
// (tarvo.cfg)" and "Personali (U.cfg)".
class MainWindowTexts : public ::testing::Test {
 protected:
  MainWindowTexts() {
    LoadDefaultTexts(dictionary);
    registry.WriteValue(ProgramKey, "NomeCfg", "tarvo.cfg");
    registry.WriteValue(SystemControlKey, "Current User", "U");
  }
  test::FakeRegistry registry;
  Dictionary dictionary;
  MainWindowState state;
};

TEST_F(MainWindowTexts, TextsComeFromTheDictionaryAndThePersonalItemsFollowMultiUser) {
  for (const bool multiUser : {false, true}) {
    SCOPED_TRACE(multiUser);
    registry.WriteValue(ProgramKey, "MultiUser", multiUser ? "1" : "0");
    MainWindowState s;
    ApplyTexts(registry, dictionary, s);
    EXPECT_EQ(s.button2Caption, "&Non ricordarmelo");
    EXPECT_EQ(s.button2Hint, "Per oggi basta!");
    EXPECT_EQ(s.button1Caption, "&Ok");
    EXPECT_EQ(s.button1Hint, "Ok ok! Ho capito!");
    // Each pair binds a reference to one caption field of s, so the single loop below checks every
    // menu text against its expected value.
    const std::pair<const std::string&, const char*> menus[] = {
        {s.modifica1, "&Modifica"},
        {s.delmese1, "Ricorrenze del &mese"},
        {s.dellanno1, "Ricorrenze dell'&anno"},
        {s.aggiorna1, "A&ggiorna"},
        {s.plugins1, "&Plugins"},
        {s.visualizza1, "&Visualizza"},
        {s.esci1, "E&sci"},
        {s.configura1, "&Configura..."},
        {s.apriconNotepad, "Apri con &Notepad..."},
        {s.gestioneRicorrenze, "&Gestione ricorrenze..."},
        {s.comuni, "Comuni (tarvo.cfg)"},
        {s.notepadTarvocfg, "tarvo.cfg"},
    };
    for (const auto& [caption, expected] : menus) EXPECT_EQ(caption, expected);
    // The personal file items are visible only when MultiUser is "1". Their captions are checked
    // only in that case.
    EXPECT_EQ(s.personaliVisible, multiUser);
    EXPECT_EQ(s.notepadUserCfgVisible, multiUser);
    if (multiUser) {
      EXPECT_EQ(s.personali, "Personali (U.cfg)");
      EXPECT_EQ(s.notepadUserCfg, "U.cfg");
    }
  }
}

TEST_F(MainWindowTexts, ALanguageFileTextReplacesTheBuiltInOne) {
  // A text set in the dictionary wins over the built-in one. Text 117 carries a %1 that ApplyTexts
  // fills with the common file name, giving "Comune a tutti: tarvo.cfg".
  dictionary.SetText(117, "Comune a tutti: %1");
  dictionary.SetText(29, "&Basta");
  ApplyTexts(registry, dictionary, state);
  EXPECT_EQ(state.comuni, "Comune a tutti: tarvo.cfg");
  EXPECT_EQ(state.button2Caption, "&Basta");
}

TEST_F(MainWindowTexts, DateInWords) {
  struct Case {
    int year, month, day;
    const char* text;
  };
  // The cases cover five different weekdays including Saturday and Sunday, a change of year and a
  // leap day. Each date becomes a day number first, because BuildDateText takes that number.
  const Case cases[] = {
      {2000, 6, 15, "Giovedi 15 Giugno 2000"}, {2000, 12, 20, "Mercoledi 20 Dicembre 2000"},
      {2000, 6, 17, "Sabato 17 Giugno 2000"},  {2000, 6, 18, "Domenica 18 Giugno 2000"},
      {2001, 1, 1, "Lunedi 1 Gennaio 2001"},   {2024, 2, 29, "Giovedi 29 Febbraio 2024"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildDateText(DayNumberFromDate(c.year, c.month, c.day), dictionary), c.text);
  }
}

TEST_F(MainWindowTexts, CaptionCarriesTodayAndTheUserUnderMultiUser) {
  const int today = DayNumberFromDate(2000, 12, 20);
  const std::pair<const char*, const char*> cases[] = {
      {"0", "Tarvo 2000    Oggi \xE8 Mercoledi 20 Dicembre 2000"},
      {"1", "Tarvo 2000    Oggi \xE8 Mercoledi 20 Dicembre 2000 (U)"},
  };
  // The user name in brackets is added only under MultiUser "1"; the image hint is the same in
  // both cases.
  for (const auto& [multiUser, caption] : cases) {
    registry.WriteValue(ProgramKey, "MultiUser", multiUser);
    ApplyCaption(registry, dictionary, today, state);
    EXPECT_EQ(state.caption, caption);
    EXPECT_EQ(state.image1Hint, MakerNotice);
  }
}

TEST_F(MainWindowTexts, ColoursAreDecimalNumbersWithOrangeAndBlackForEmptySettings) {
  struct Case {
    const char* back;
    const char* fore;
    int backColor, foreColor;
  };
  // An empty setting gives the default back colour, 239 + 256*146 + 65536*53 = 3511023, and 0 for
  // the fore colour. The value 16777215 equals 0xFFFFFF.
  const Case cases[] = {
      {"", "", 239 + 256 * 146 + 65536 * 53, 0},
      {"255", "16777215", 255, 0xFFFFFF},
      {"0", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.back) + "/" + c.fore);
    registry.WriteValue(ProgramKey, "BackColor", c.back);
    registry.WriteValue(ProgramKey, "ForeColor", c.fore);
    ApplyColours(registry, state);
    EXPECT_EQ(state.backColor, c.backColor);
    EXPECT_EQ(state.foreColor, c.foreColor);
  }
}

TEST_F(MainWindowTexts, AColourThatIsNotADecimalNumberIsAConversionError) {
  // Each case has one unreadable colour (letters, a "$" prefix, a trailing space or an
  // eleven-digit number), while the other colour is a valid "0".
  const char* const cases[][2] = {
      {"arancio", "0"},
      {"0", "$FF"},
      {"3511023 ", "0"},
      {"0", "99999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c[0]) + "/" + c[1]);
    registry.WriteValue(ProgramKey, "BackColor", c[0]);
    registry.WriteValue(ProgramKey, "ForeColor", c[1]);
    // A fresh state per case lets the checks below compare with the defaults. Because either
    // colour may be the bad one, both staying unchanged shows that neither is stored before both
    // have been read.
    MainWindowState s;
    EXPECT_THROW(ApplyColours(registry, s), TarvoError);
    // Neither colour changes.
    EXPECT_EQ(s.backColor, MainWindowState().backColor);
    EXPECT_EQ(s.foreColor, MainWindowState().foreColor);
  }
}

}  // namespace
}  // namespace tarvo
