#pragma once
// The modal boxes and file pickers of the platform layer, shown with Qt.
#include <QString>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace tarvo {

class QtDialogs : public Dialogs {
 public:
  void ShowWarning(const std::string& text) override;
  bool AskConfirmation(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& startFolder) override;
  std::optional<std::string> ChooseFolder(const std::string& caption,
                                          const std::string& root) override;
};

// "Description|*.ext;*.ex2|..." as Qt writes a file filter: "Description (*.ext *.ex2);;...".
QString ToFileDialogFilter(const std::string& filter);

}  // namespace tarvo
