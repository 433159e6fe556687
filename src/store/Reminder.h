#pragma once
// One reminder: a line of a reminder file, once read.
//
// The occurrence test reads only tipo, data, preavviso and cadenza; those four fields are fixed.
// The text fields are kept for a million loaded reminders: the record stores only the line as read
// (riga), in one exact-size block, and frase, flag and files are read out of it on demand by the
// same rules the parser applied. Every text field is thus a function of riga and cannot disagree
// with it, and a record costs 32 bytes plus its line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class TextPool;

// A byte string of exact size in one block (length in front), 8 bytes in the record. The block is
// either the record's own or lies in the text pool of the reminder list that holds the record;
// a copy or a move made from a pooled text gets its own block, so no text outlives its pool.
class LineText {
 public:
  LineText() = default;
  explicit LineText(std::string_view text) { Assign(text); }
  LineText(const LineText& other) { Assign(other.View()); }
  LineText(LineText&& other);
  LineText& operator=(const LineText& other);
  LineText& operator=(LineText&& other);
  ~LineText() { Release(); }

  void Assign(std::string_view text);
  std::string_view View() const;

 private:
  friend class TextPool;
  // Pool blocks lie at even addresses; the lowest bit of the pointer marks them.
  static constexpr std::uintptr_t kPooled = 1;
  bool IsPooled() const { return (reinterpret_cast<std::uintptr_t>(block_) & kPooled) != 0; }
  const char* Block() const {
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(block_) & ~kPooled);
  }
  void Release();
  char* block_ = nullptr;
};

// Blocks for the texts of many records, taken from large chunks and released all together.
class TextPool {
 public:
  TextPool() = default;
  TextPool(TextPool&&) noexcept = default;
  TextPool& operator=(TextPool&&) noexcept = default;
  // Copies of records own their texts; a copied list starts with an empty pool.
  TextPool(const TextPool&) {}
  TextPool& operator=(const TextPool&) { return *this; }

  // Makes target a text whose block lies in this pool, valid while the pool lives.
  void Store(std::string_view text, LineText& target);
  void Clear();

 private:
  char* Allocate(std::size_t size);
  std::vector<std::unique_ptr<char[]>> chunks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

struct tmem {
  char tipo = 0;               // the type letter, upper case: A, B, C, M or S
  double data = 0;             // day number from 30/12/1899 (whole days)
  std::int32_t preavviso = 0;  // advance notice in days
  std::int32_t cadenza = 1;    // cadence in days
  LineText line;               // the line as read; use riga()

  // The whole line as read, before any trimming.
  std::string_view riga() const { return line.View(); }
  // The phrase: the text between the first and the second ";" after leading blanks, attachment
  // names and trailing blanks included.
  std::string_view frase() const;
  // The third field, upper-cased (a to z), trailing blanks included.
  std::string flag() const;
  // The attachment names of frase, in order (ExtractAttachments).
  std::vector<std::string> files() const;
};

// A record built from its values rather than read from a file: riga becomes the fields joined by
// ";" without blanks, so frase and flag read back exactly as given provided neither holds a ";"
// nor begins with a blank (code 32 or less), and flag is upper case.
tmem MakeReminder(char tipo, std::string_view frase, std::string_view flag, int data,
                  std::int32_t preavviso, std::int32_t cadenza, char dateSeparator = '/');

}  // namespace tarvo
