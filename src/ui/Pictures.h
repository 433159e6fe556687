#pragma once
// What the windows share: the drawn pictures from the resources and the program's fonts with
// their stand-ins.
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace tarvo::ui {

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
