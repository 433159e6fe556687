#pragma once
// What the windows share: the drawn pictures from the resources, the program's fonts with their
// stand-ins, and the conversion of program text (Windows-1252) for display.
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

namespace tarvo::ui {

// Heads the message boxes that have no title of their own. Not set as Qt's application display
// name: on this desktop Qt would append that to every window caption.
inline constexpr char kApplicationTitle[] = "TARVO 2000";

// Program text for a control: Windows-1252 to Unicode, each LF CR or CR LF one line break.
QString DisplayText(std::string_view cp1252);

// The pictures, drawn at the size they are shown at.
QIcon ProgramIcon();
QPixmap BannerPicture(QSize size);  // the main window's Image1
QPixmap AboutPicture();             // 277 x 96
QPixmap SplashPicture();            // 300 x 200
QIcon OkGlyph();

// "MS Sans Serif" 11 px, else a font of like size found on this desktop.
QFont WindowFont();
// "Times New Roman" 13 px bold italic, else its metric-compatible stand-in.
QFont MessageFont();

}  // namespace tarvo::ui
