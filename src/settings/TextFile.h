#pragma once
// Reading the program's 8-bit text files (reminder files, language files): a line ends at a carriage
// return, a line feed right after it belongs to that end, a lone line feed stays in the line, and a
// character 26 ends the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(std::string bytes);
  bool IsOpen() const { return open_; }
  bool AtEnd() const { return pos_ >= end_; }
  // The next line without its end. Valid until the reader changes. Call only when !AtEnd().
  std::string_view NextLine();
  void Close();

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool open_ = false;
};

}  // namespace tarvo
