#pragma once
// The seven languages the game is shown in, by code, and how the phone's language picks one.
#include <array>
#include <string>
#include <string_view>

namespace pz {

inline constexpr std::array<std::string_view, 7> kLanguageCodes = {"RU", "EN", "DE", "ZH",
                                                                   "FR", "JA", "ES"};
inline constexpr std::string_view kDefaultLanguage = "EN";

// Whether text is one of the seven codes exactly (case matters).
bool isLanguageCode(std::string_view text);

// The code for a system language name ("German" -> "DE"); "" for any other name, the
// separately reported simplified and traditional Chinese included.
std::string codeForSystemLanguage(std::string_view systemLanguage);

}  // namespace pz
