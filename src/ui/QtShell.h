#pragma once
// The shell's "open": documents, addresses and mailto: links go to the desktop's default
// application.
#include <string>

#include "platform/Services.h"

class QUrl;

namespace tarvo {

class QtShell : public Shell {
 public:
  bool Open(const std::string& target) override;
};

// An address or mailto: link as it is; anything else is a local path.
QUrl TargetUrl(const std::string& target);

}  // namespace tarvo
