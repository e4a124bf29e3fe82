#include "engine/render/utf8.h"

#include <gtest/gtest.h>

namespace pz::test {
namespace {

TEST(Utf8, DecodesEveryLengthAndMarksBrokenBytes) {
  const struct {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"Az", U"Az"},
      {"\xD0\x96", U"Ж"},
      {"\xE7\x8C\x9C", U"猜"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\x80z", U"a\uFFFDz"},          // stray continuation byte
      {"a\xE7\x8C", U"a\uFFFD"},        // cut short at the end
      {"\xE7\x8Cz", U"\uFFFDz"},        // cut short by an ASCII byte, which survives
      {"\xC0\xAF", U"\uFFFD"},          // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},      // UTF-16 surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
      {"\xFF", U"\uFFFD"},
      {"", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
  }
}

TEST(Utf8, EncodingRoundTrips) {
  const std::u32string text = U"Aé Ж 猜 ひ \U0001F600 \U0010FFFF";
  EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
  EXPECT_EQ(encodeUtf8(U"Ж猜"), "\xD0\x96\xE7\x8C\x9C");
}

}  // namespace
}  // namespace pz::test
