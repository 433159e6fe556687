#pragma once
// The shell's "open", as the desktop opens a file: a program file is started directly (never
// through a shell); documents, addresses and mailto: links go to the desktop's default application.
#include <string>

#include "platform/Services.h"

class QString;
class QUrl;

namespace tarvo {

class QtShell : public Shell {
 public:
  bool Open(const std::string& target) override;
};

// An address or mailto: link as it is; anything else is a local path.
QUrl TargetUrl(const std::string& target);
// The program file the target names (a path to an executable program, or a bare name found on the
// PATH); empty for documents and addresses.
QString ProgramToStart(const std::string& target);

}  // namespace tarvo
