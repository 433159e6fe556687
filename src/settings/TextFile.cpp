/*
 * Keeps a file's bytes in one buffer and returns each line as a view into it.
 */
#include "settings/TextFile.h"

#include <cstring>

namespace tarvo {

TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)), open_(true) {
  const void* eof = std::memchr(bytes_.data(), 26, bytes_.size());
  end_ = eof ? static_cast<std::size_t>(static_cast<const char*>(eof) - bytes_.data())
             : bytes_.size();
}

std::string_view TextReader::NextLine() {
  const char* base = bytes_.data();
  const void* cr = std::memchr(base + pos_, '\r', end_ - pos_);
  const std::size_t stop =
      cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : end_;
  std::string_view line(base + pos_, stop - pos_);
  pos_ = stop;
  if (pos_ < end_) {
    ++pos_;  // the carriage return
    // For "a\r\nb" the first call returns "a" and leaves pos_ at 3; a final "a\r" moves pos_ to
    // end_, so no empty line follows it.
    if (pos_ < end_ && base[pos_] == '\n') ++pos_;
  }
  return line;
}

void TextReader::Close() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  pos_ = end_ = 0;
  open_ = false;
}

}  // namespace tarvo
