/*
 * Cuts a line into words in one left-to-right pass, and reads and writes the quoted strings inside
 * them. Words keep their quotes and escapes as written: lexLine only checks the strings, and
 * readQuoted decodes them later. quoteText does the reverse of readQuoted.
 */
#include "app/play/script_lexer.h"

namespace pz::play {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

LexedLine lexLine(std::string_view line) {
  LexedLine out;
  std::size_t i = 0;
  std::size_t codeEnd = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    const std::size_t start = i;
    // A quoted part does not end the word: @"Level 1".sc goes on after the closing quote and
    // becomes one token.
    while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
      if (line[i] != '"') {
        ++i;
        continue;
      }
      const std::size_t open = i++;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        if (line[i] == '\\') {
          if (i + 1 >= line.size()) break;
          const char next = line[i + 1];
          if (next != '"' && next != '\\') {
            out.error = "unknown escape '\\" + std::string(1, next) +
                        "' in a string; only \\\" and \\\\ are allowed";
            return out;
          }
          i += 2;
          continue;
        }
        ++i;
      }
      // On either error the words found so far stay in tokens, while code is still empty.
      if (!closed) {
        out.error = "unterminated string starting at column " + std::to_string(open + 1) +
                    "; expected a closing \"";
        return out;
      }
    }
    out.tokens.push_back({std::string(line.substr(start, i - start)), static_cast<int>(start) + 1});
    // Marks the end of the last word, which keeps trailing spaces and the comment out of code.
    codeEnd = i;
  }
  std::size_t codeStart = 0;
  while (codeStart < codeEnd && isSpace(line[codeStart])) ++codeStart;
  out.code = std::string(line.substr(codeStart, codeEnd - codeStart));
  return out;
}

std::size_t readQuoted(std::string_view text, std::size_t at, std::string& out) {
  out.clear();
  std::size_t i = at + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') return i + 1;
    // Takes the character after a backslash as it stands, without checking the escape as lexLine
    // does.
    if (c == '\\' && i + 1 < text.size()) {
      out += text[i + 1];
      i += 2;
      continue;
    }
    out += c;
    ++i;
  }
  return std::string_view::npos;
}

std::string quoteText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace pz::play
