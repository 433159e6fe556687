#pragma once
// Conversion between the program's Windows-1252 text and UTF-8, used only at the edges: file names
// handed to the system and texts handed to the windows.
#include <string>
#include <string_view>

namespace tarvo {

// Every byte has a code point: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the code points of the same number.
char32_t Cp1252ToCodePoint(unsigned char byte);
std::string Cp1252ToUtf8(std::string_view text);
// Code points without a Windows-1252 byte become "?". Malformed UTF-8 bytes are taken as
// Windows-1252 bytes, so a file name that is not UTF-8 survives the round trip.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace tarvo
