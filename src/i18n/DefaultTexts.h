#pragma once
// The program's own Italian interface texts: dictionary entries 0 to 123 as Windows-1252 bytes.
#include <string_view>

namespace tarvo {

inline constexpr int BuiltInTextCount = 124;

// The built-in text of an entry; empty for an entry without one (124 and above, or negative).
std::string_view DefaultText(int entry);

}  // namespace tarvo
