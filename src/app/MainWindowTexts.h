#pragma once
// Dressing the main window TTarvo2000vx: its texts and hints from the dictionary, its caption with
// today's date in words, and the colours of its message box from the settings.
#include <string>

#include "app/MainWindowState.h"
#include "i18n/Dictionary.h"
#include "platform/Registry.h"

namespace tarvo {

// The hint of Image1: the program's one-line notice of its maker.
inline constexpr const char* MakerNotice = "Tarvo 2000 - (c) Belvasi";
// The colours of the message box when their settings are empty: orange and black.
inline constexpr const char* DefaultBackColor = "3511023";
inline constexpr const char* DefaultForeColor = "0";

// Captions and hints of the buttons and the menu; the items of the personal file are shown only
// with multi-user support.
void ApplyTexts(const Registry& registry, const Dictionary& dictionary, MainWindowState& state);
// The date in words: weekday, day without leading zero, month, year ("Giovedi 15 Giugno 2000").
std::string BuildDateText(int dayNumber, const Dictionary& dictionary);
// "Tarvo 2000    Oggi è <date in words>", with " (<user>)" under multi-user support; also the
// hint of Image1.
void ApplyCaption(const Registry& registry, const Dictionary& dictionary, int today,
                  MainWindowState& state);
// "BackColor" and "ForeColor" as decimal colour numbers. Throws TarvoError for a setting that is
// not a decimal number; the state is then left as it was.
void ApplyColours(const Registry& registry, MainWindowState& state);

}  // namespace tarvo
