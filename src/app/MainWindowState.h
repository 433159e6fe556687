#pragma once
// What the main window shows. The start-up sequence and the handlers change this state; the Qt
// window is built from it once it is to be shown and re-read after every handler.
#include <string>
#include <vector>

namespace tarvo {

struct MainWindowState {
  std::string caption = ".";
  // The message box: starts with one empty line; FillMessageBox sets lines and scroll bar.
  std::vector<std::string> messageLines{std::string()};
  bool messageScrollBar = false;
  int messageBoxHeight = 153;  // pixels
  int messageFontHeight = 13;  // pixels
  // Colour numbers (red + 256 * green + 65536 * blue); the design colour is blue.
  int backColor = 0xFF0000;
  int foreColor = 0;

  bool button2Enabled = true;
  std::string button2Caption = "&Non ricordarmelo";
  std::string button2Hint;
  std::string button1Caption = "&Ok";
  std::string button1Hint;
  std::string image1Hint;

  // Menu captions, design-time texts until ApplyTexts runs.
  std::string file1 = "&File";
  std::string configura1 = "&Configura...";
  std::string esci1 = "E&sci";
  std::string modifica1 = "&Modifica";
  std::string aggiorna1 = "A&ggiorna";
  std::string gestioneRicorrenze = "&Gestione ricorrenze...";
  std::string comuni = "Comuni";
  std::string personali = "Personali";
  bool personaliVisible = true;
  std::string apriconNotepad = "Apri con &Notepad...";
  std::string notepadTarvocfg = "Tarvo.cfg";
  std::string notepadUserCfg = "User.cfg";
  bool notepadUserCfgVisible = true;
  std::string visualizza1 = "&Visualizza";
  std::string delmese1 = "Ricorrenze del &mese";
  std::string dellanno1 = "Ricorrenze dell'&anno";
  std::string plugins1 = "&Plugins";
  std::string help = "&?";
};

}  // namespace tarvo
