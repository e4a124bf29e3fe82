/*
 * Three stateless predicates classify a single code point so that a line wrapper can choose where
 * to break text; each compares it with fixed values or ranges and knows nothing of neighbouring
 * characters.
 */
#include "engine/render/text_breaks.h"

#include <algorithm>
#include <array>

namespace pz {

bool isBreakingSpace(char32_t c) {
  // The no-break space U+00A0 is not listed, so it holds words together; U+3000 also falls in a
  // range of breaksAroundChar.
  return c == U' ' || c == U'\t' || c == 0x3000;
}

bool breaksAroundChar(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) ||  // CJK radicals
         (c >= 0x3000 && c <= 0x303F) ||  // CJK punctuation
         (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
         (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, katakana extensions
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool neverStartsLine(char32_t c) {
  // The size must match the entry count: a larger one would pad with zeros and make U+0000 match.
  static constexpr std::array<char32_t, 40> kClosers = {
      U'!',      U')',      U',',  U'.',  U':',  U';',  U'?',  U']',  U'}',  U'»',
      U'\u2019', U'\u201D', U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；',
      U'）',     U'」',     U'』', U'】', U'〕', U'〉', U'》', U'ー', U'々', U'ぁ',
      U'ぃ',     U'ぅ',     U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ッ', U'…'};
  return std::find(kClosers.begin(), kClosers.end(), c) != kClosers.end();
}

}  // namespace pz
