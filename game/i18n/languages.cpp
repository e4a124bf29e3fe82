/*
 * Checks a text against the list of language codes and maps a system language name to its code by
 * scanning a small fixed table.
 */
#include "game/i18n/languages.h"

#include <algorithm>
#include <utility>

namespace pz {

bool isLanguageCode(std::string_view text) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), text) != kLanguageCodes.end();
}

std::string codeForSystemLanguage(std::string_view systemLanguage) {
  static constexpr std::pair<std::string_view, std::string_view> kSystem[] = {
      {"Chinese", "ZH"},  {"English", "EN"}, {"French", "FR"},  {"German", "DE"},
      {"Japanese", "JA"}, {"Russian", "RU"}, {"Spanish", "ES"},
  };
  for (const auto& [name, code] : kSystem)
    if (name == systemLanguage) return std::string(code);
  // "Korean", for instance, matches no row and gives "", which isLanguageCode rejects.
  return "";
}

}  // namespace pz
