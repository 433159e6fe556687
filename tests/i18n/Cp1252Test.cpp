#include "i18n/Cp1252.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Cp1252, HighControlsAreTheWindowsTable) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(Cp1252ToUtf8("\x92"), "\xE2\x80\x99");  // right single quotation mark
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");      // undefined: same code point
  EXPECT_EQ(Cp1252ToUtf8("c'\xE8 \xE0"), "c'\xC3\xA8 \xC3\xA0");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnicodeOutsideTheTableAndMalformedBytes) {
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC 5"), "\x80 5");
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");     // a CJK character
  EXPECT_EQ(Utf8ToCp1252("\xE8 x"), "\xE8 x");       // not UTF-8: kept as the byte
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // outside the basic plane
}

}  // namespace
}  // namespace tarvo
