#pragma once
// Where a line of text may be broken: at spaces, and around CJK characters,
// which carry no spaces between words.
namespace pz {

// Spaces a line may break at; they vanish at the end of a wrapped line.
bool isBreakingSpace(char32_t c);

// Ideographs, kana, hangul and full-width forms: a line may break before and after each.
bool breaksAroundChar(char32_t c);

// Closing punctuation and small kana, which never start a line.
bool neverStartsLine(char32_t c);

}  // namespace pz
