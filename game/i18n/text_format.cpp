#include "game/i18n/text_format.h"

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

}  // namespace pz
