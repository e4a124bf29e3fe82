#include "game/i18n/text_format.h"

#include "engine/render/utf8.h"

namespace pz {

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      // Nine digits at most: no index that long can have an argument, and none overflows.
      while (j < text.size() && j - i <= 9 && text[j] >= '0' && text[j] <= '9')
        index = index * 10 + size_t(text[j++] - '0');
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
        out += args[index];
        i = j + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string expandLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Letters of the alphabetic scripts the game is written in.
bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F);
}

bool isSpace(char32_t c) {
  return c == U' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

// Whether the word ending before position `end` is a number, signed or with an ordinal
// ending ("30", "+10", "7-й", "1ᵉʳ"), and not the end of a clause ("8…", "3,").
bool startsWithDigit(const std::u32string& s, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && !isSpace(s[start - 1])) --start;
  if (start < end && (s[start] == U'+' || s[start] == U'-' || s[start] == U'−')) ++start;
  if (start >= end || !isDigit(s[start])) return false;
  static const std::u32string kClauseEnds = U".,;:!?…)";
  return kClauseEnds.find(s[end - 1]) == std::u32string::npos;
}

bool isOneLetterWord(const std::u32string& s, std::size_t at) {
  static const std::u32string kLetters = U"вксуоиаяВКСУОИАЯ";
  return kLetters.find(s[at]) != std::u32string::npos && (at == 0 || s[at - 1] == U' ' ||
                                                          s[at - 1] == kNoBreakSpace);
}

// French high punctuation and the space it takes before it.
char32_t frenchSpaceBefore(char32_t c) {
  if (c == U'?' || c == U'!' || c == U';') return kNarrowNoBreakSpace;
  if (c == U':' || c == U'»') return kNoBreakSpace;
  return 0;
}

}  // namespace

std::string applyTypography(std::string_view code, std::string_view text) {
  const std::u32string in = decodeUtf8(text);
  const bool french = code == "FR";
  std::u32string out;
  out.reserve(in.size() + 8);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char32_t c = in[i];
    const char32_t prev = i > 0 ? in[i - 1] : 0;
    const char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
    if (c == U' ' && startsWithDigit(in, i) && isLetter(next)) {
      out.push_back(kNoBreakSpace);
      continue;
    }
    // Russian one-letter words ("в", "к", "у", "и") never end a line.
    if (c == U' ' && code == "RU" && i >= 1 && isOneLetterWord(in, i - 1)) {
      out.push_back(kNoBreakSpace);
      continue;
    }
    if (c == U' ' && (next == U'—' || next == U'–')) {
      out.push_back(kNoBreakSpace);
      continue;
    }
    if (french) {
      if (const char32_t space = frenchSpaceBefore(c)) {
        // "16:00" and "?!" keep their marks together; text that starts with the mark has
        // nothing to hold it to.
        const bool time = c == U':' && isDigit(prev) && isDigit(next);
        const bool afterMark = frenchSpaceBefore(prev) != 0 && prev != U'»';
        if (!time && !afterMark && prev != 0 && prev != U'\n') {
          while (!out.empty() && isSpace(out.back())) out.pop_back();
          out.push_back(space);
        }
        out.push_back(c);
        continue;
      }
      if (c == U' ' && prev == U'«') continue;  // the space after « is set below
      if (c == U'«') {
        out.push_back(c);
        if (next != 0 && next != U'\n') out.push_back(kNoBreakSpace);
        continue;
      }
    }
    out.push_back(c);
  }
  return encodeUtf8(out);
}

}  // namespace pz
