#pragma once
// UTF-8 to code points and back, for splitting text between fonts.
#include <string>
#include <string_view>

namespace pz {

// Malformed or overlong sequences become U+FFFD, so bad text shows where it is wrong.
std::u32string decodeUtf8(std::string_view text);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The code points as UTF-8.
std::string encodeUtf8(std::u32string_view text);

}  // namespace pz
