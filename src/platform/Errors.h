#pragma once
// A failure of the platform (a file that cannot be written, a setting that is not a number, a date
// that does not exist). It ends the event handler or the start-up step it happens in; the message
// (program text) is shown in a box headed by the application title.
#include <stdexcept>
#include <string>

namespace tarvo {

class TarvoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileError : public TarvoError {
 public:
  using TarvoError::TarvoError;
};

}  // namespace tarvo
