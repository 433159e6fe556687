#pragma once
// The one QApplication of the program, made only when a window or a box is first needed: an
// automatic start that ends before showing anything never connects to the window system.
#include <QString>
#include <string>
#include <string_view>

class QApplication;

namespace tarvo {

inline constexpr const char* kApplicationTitle = "TARVO 2000";

// Keeps main's command line for the QApplication made later. argc must outlive the program.
void KeepCommandLine(int& argc, char** argv);
// The application, made the first time (named and titled "TARVO 2000").
QApplication& EnsureApplication();
bool ApplicationExists();
// Destroys the application, if one was made; main calls it after every window is gone.
void ReleaseApplication();

// Program text (Windows-1252) for a window; each LF CR or CR LF pair becomes one line break.
QString ToDisplayText(std::string_view text);
// Text from a window back to program text.
std::string FromDisplayText(const QString& text);

}  // namespace tarvo
