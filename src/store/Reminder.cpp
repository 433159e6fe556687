#include "store/Reminder.h"

#include <cstring>
#include <new>

#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// A block is the length in 4 bytes, then the bytes. The rare line of 4 GiB or more marks the short
// length as all ones and carries its real length in 8 more bytes.
constexpr std::uint32_t kLongLength = 0xFFFFFFFFu;

std::size_t HeaderSize(std::size_t length) {
  return length < kLongLength ? sizeof(std::uint32_t) : sizeof(std::uint32_t) + sizeof(std::uint64_t);
}

}  // namespace

LineText& LineText::operator=(const LineText& other) {
  if (this != &other) Assign(other.View());
  return *this;
}

LineText& LineText::operator=(LineText&& other) noexcept {
  if (this != &other) {
    Release();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

LineText::~LineText() { Release(); }

void LineText::Release() {
  ::operator delete(block_);
  block_ = nullptr;
}

void LineText::Assign(std::string_view text) {
  if (text.empty()) {
    Release();
    return;
  }
  const std::size_t header = HeaderSize(text.size());
  char* block = static_cast<char*>(::operator new(header + text.size()));
  if (header == sizeof(std::uint32_t)) {
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(block, &length, sizeof length);
  } else {
    const std::uint64_t length = text.size();
    std::memcpy(block, &kLongLength, sizeof kLongLength);
    std::memcpy(block + sizeof kLongLength, &length, sizeof length);
  }
  std::memcpy(block + header, text.data(), text.size());
  Release();
  block_ = block;
}

std::string_view LineText::View() const {
  if (block_ == nullptr) return {};
  std::uint32_t shortLength = 0;
  std::memcpy(&shortLength, block_, sizeof shortLength);
  if (shortLength != kLongLength) return {block_ + sizeof shortLength, shortLength};
  std::uint64_t length = 0;
  std::memcpy(&length, block_ + sizeof shortLength, sizeof length);
  return {block_ + HeaderSize(kLongLength), static_cast<std::size_t>(length)};
}

std::string_view tmem::frase() const { return SplitTextFields(riga()).frase; }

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
