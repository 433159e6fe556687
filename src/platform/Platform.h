#pragma once
// Everything the program needs from the system, handed in at start. Tests build one from doubles.
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Services.h"

namespace tarvo {

struct SystemInfo {
  char pathDelimiter = '/';                  // "\" on Windows
  std::string programFileName = "tarvo2000";  // "Tarvo2000.exe" on Windows
  char dateSeparator = '/';                   // the locale's date separator
};

struct Platform {
  Registry& registry;
  FileSystem& files;
  Clock& clock;
  Sound& sound;
  Programs& programs;
  Shell& shell;
  Dialogs& dialogs;
  SystemInfo system;
};

}  // namespace tarvo
