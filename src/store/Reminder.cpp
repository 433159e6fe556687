/*
 * Keeps each reminder line as one exact-size block that starts with its length. The block is
 * either owned by its LineText or carved from a TextPool chunk, and a pooled one is tagged in the
 * pointer's lowest bit. Copying or moving a pooled text allocates an owned block. Moving an owned
 * text hands over the pointer. TextPool steps through 64 KiB chunks and frees them all together in
 * Clear. The tmem accessors split riga again on each call.
 */
#include "store/Reminder.h"

#include <cstring>
#include <new>

#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// A block is the length in 4 bytes, then the bytes. The rare line of 4 GiB or more marks the short
// length as all ones and carries its real length in 8 more bytes.
constexpr std::uint32_t kLongLength = 0xFFFFFFFFu;

// A 10-byte text takes 4 + 10 = 14 bytes. A length of 0xFFFFFFFF or more takes a 12-byte header,
// so the marker value never appears as a short length.
std::size_t HeaderSize(std::size_t length) {
  return length < kLongLength ? sizeof(std::uint32_t)
                              : sizeof(std::uint32_t) + sizeof(std::uint64_t);
}

void WriteBlock(char* block, std::string_view text) {
  const std::size_t header = HeaderSize(text.size());
  if (header == sizeof(std::uint32_t)) {
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(block, &length, sizeof length);
  } else {
    const std::uint64_t length = text.size();
    std::memcpy(block, &kLongLength, sizeof kLongLength);
    std::memcpy(block + sizeof kLongLength, &length, sizeof length);
  }
  std::memcpy(block + header, text.data(), text.size());
}

constexpr std::size_t kChunkSize = 1 << 16;

}  // namespace

// Moving from a pooled text copies into a fresh owned block, so the new record does not depend on
// the source's pool, and the source keeps its text.
LineText::LineText(LineText&& other) {
  if (other.IsPooled()) {
    Assign(other.View());
  } else {
    block_ = other.block_;
    other.block_ = nullptr;
  }
}

LineText& LineText::operator=(const LineText& other) {
  if (this != &other) Assign(other.View());
  return *this;
}

LineText& LineText::operator=(LineText&& other) {
  if (this == &other) return *this;
  if (other.IsPooled()) {
    Assign(other.View());
  } else {
    Release();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

void LineText::Release() {
  if (!IsPooled()) ::operator delete(block_);
  block_ = nullptr;
}

// The new block is written before Release, so text may view this object's own block. An empty text
// leaves block_ null, which View reads as empty.
void LineText::Assign(std::string_view text) {
  char* block = nullptr;
  if (!text.empty()) {
    block = static_cast<char*>(::operator new(HeaderSize(text.size()) + text.size()));
    WriteBlock(block, text);
  }
  Release();
  block_ = block;
}

std::string_view LineText::View() const {
  const char* block = Block();
  if (block == nullptr) return {};
  std::uint32_t shortLength = 0;
  std::memcpy(&shortLength, block, sizeof shortLength);
  if (shortLength != kLongLength) return {block + sizeof shortLength, shortLength};
  std::uint64_t length = 0;
  std::memcpy(&length, block + sizeof shortLength, sizeof length);
  return {block + HeaderSize(kLongLength), static_cast<std::size_t>(length)};
}

char* TextPool::Allocate(std::size_t size) {
  // Chunk starts from new are aligned, so even sizes keep next_ even and leave the low bit free
  // for kPooled, e.g. 4 + 5 = 9 becomes 10.
  size += size & 1;  // keeps every block at an even address
  if (size > left_) {
    // A text larger than a quarter chunk gets a chunk of its own; the current one stays in use.
    if (size > kChunkSize / 4) {
      // next_ and left_ are untouched, so later small texts still fill the current chunk.
      chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      return chunks_.back().get();
    }
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
    next_ = chunks_.back().get();
    left_ = kChunkSize;
  }
  char* block = next_;
  next_ += size;
  left_ -= size;
  return block;
}

void TextPool::Store(std::string_view text, LineText& target) {
  // Released before the empty check, so an empty text leaves target null rather than pointing at
  // its old block.
  target.Release();
  if (text.empty()) return;
  char* block = Allocate(HeaderSize(text.size()) + text.size());
  WriteBlock(block, text);
  target.block_ =
      reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(block) | LineText::kPooled);
}

void TextPool::Clear() {
  chunks_.clear();
  next_ = nullptr;
  left_ = 0;
}

std::string_view tmem::frase() const {
  return SplitTextFields(riga()).frase;
}

std::string tmem::flag() const {
  std::string text(SplitTextFields(riga()).flag);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::vector<std::string> tmem::files() const {
  std::vector<std::string> names;
  ExtractAttachments(frase(), names);
  return names;
}

}  // namespace tarvo
