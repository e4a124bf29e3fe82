#pragma once
// Splits one play-script line into words: spaces separate words, `#` outside a string starts
// a comment, and a double-quoted part (with \" and \\ escapes) may hold spaces and `#`.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pz::play {

struct Token {
  // The word as written, quotes and escapes included (`@"Level 1".sc`, `log:"a \"b\""`).
  std::string raw;
  // 1-based column of its first character.
  int column = 0;
};

struct LexedLine {
  std::vector<Token> tokens;
  // The line without its comment and surrounding spaces.
  std::string code;
  // Empty when the line is well formed; otherwise what is wrong with it.
  std::string error;
};

// Splits a line (without its newline) into words.
LexedLine lexLine(std::string_view line);

// Decodes the string starting at the quote at `at`; returns the index just past the closing
// quote, or std::string_view::npos when the string is not closed.
std::size_t readQuoted(std::string_view text, std::size_t at, std::string& out);

// The text as a double-quoted script string, for messages and dumps.
std::string quoteText(std::string_view text);

}  // namespace pz::play
