#pragma once
// Numbered error codes turned into the program's fixed Italian messages (they do not change with the
// language file), shown one warning box per report.
#include <string>

#include "platform/Services.h"

namespace tarvo {

// The message of the code with T and F put in. Line breaks are LF then CR.
std::string ErrorMessage(int code, const std::string& t, const std::string& f);
// Shows ErrorMessage in a modal warning box and returns when the user has closed it.
void ReportError(Dialogs& dialogs, int code, const std::string& t, const std::string& f);

}  // namespace tarvo
