// The web's rules: words from the browser's Intl.Segmenter (which knows Chinese and
// Japanese words), line breaks from the few rules the game's texts need. A page carries
// no ICU: its data alone is larger than the whole game.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "engine/log/log.h"
#include "engine/render/break_rules.h"
#include "engine/render/utf8.h"

namespace pz {

namespace {

// Writes the character offsets where words end into out (at most cap); -1 without a
// segmenter.
EM_JS(int, pz_word_ends, (const char* text, const char* lang, int* out, int cap), {
  if (typeof Intl === 'undefined' || !Intl.Segmenter) return -1;
  var s = UTF8ToString(text);
  var at = new Int32Array(s.length + 1);  // UTF-16 index -> character index
  var n = 0;
  for (var i = 0; i < s.length;) {
    at[i] = n++;
    i += s.codePointAt(i) > 0xffff ? 2 : 1;
  }
  at[s.length] = n;
  var count = 0;
  var segments = new Intl.Segmenter(UTF8ToString(lang), {granularity: 'word'}).segment(s);
  for (var seg of segments) {
    if (count >= cap) break;
    HEAP32[(out >> 2) + count++] = at[seg.index + seg.segment.length];
  }
  return count;
});

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks, small kana and the like, which never start a line (strict rules).
bool neverStarts(char32_t c) {
  static const std::u32string kMarks =
      U"!),.:;?]}»、。，．：；！？）］｝」』】〉》〕〗〙〛‐–—…‥・ー々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ％";
  return kMarks.find(c) != std::u32string::npos;
}

// Opening marks, which never end a line.
bool neverEnds(char32_t c) {
  static const std::u32string kMarks = U"([{«（［｛「『【〈《〔〖〘〚";
  return kMarks.find(c) != std::u32string::npos;
}

bool isSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == U'\t'; }

}  // namespace

struct BreakRules::Impl {
  std::string lang;
};

BreakRules::BreakRules(std::string_view code) : impl_(std::make_unique<Impl>()) {
  for (char c : code) impl_->lang.push_back(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (impl_->lang.empty()) impl_->lang = "en";
}

BreakRules::~BreakRules() = default;

std::vector<bool> BreakRules::lineBreaks(std::u32string_view text) const {
  std::vector<bool> marks(text.size() + 1, false);
  marks[0] = marks[text.size()] = true;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1], after = text[i];
    if (isSpace(after) || neverStarts(after) || neverEnds(before)) continue;
    // After spaces, or beside a Chinese or Japanese character (words are checked apart).
    marks[i] = isSpace(before) || isCjk(before) || isCjk(after);
  }
  return marks;
}

std::vector<bool> BreakRules::wordEnds(std::u32string_view text) const {
  std::vector<bool> marks(text.size() + 1, false);
  std::vector<int> ends(text.size() + 1);
  const int n = pz_word_ends(encodeUtf8(text).c_str(), impl_->lang.c_str(), ends.data(), int(ends.size()));
  if (n < 0) {
    static bool told = false;
    if (!told) log().warning("this browser has no word segmenter: Chinese and Japanese lines break anywhere");
    told = true;
    return std::vector<bool>(text.size() + 1, true);
  }
  marks[0] = true;
  for (int k = 0; k < n; ++k)
    if (ends[std::size_t(k)] >= 0 && std::size_t(ends[std::size_t(k)]) <= text.size()) marks[std::size_t(ends[std::size_t(k)])] = true;
  return marks;
}

}  // namespace pz
#endif
