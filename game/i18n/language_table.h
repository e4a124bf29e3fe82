#pragma once
// The language table file: every text of the game in every language, tab-separated.
//
//   Key<TAB>RU<TAB>EN<TAB>...      header: a label cell, then the language codes
//   # a comment
//   ^Play<TAB>Играть<TAB>Play...   entry: the key, then one text per declared language
//
// Lines end in CR LF, LF or CR; empty lines are dropped. The n-th code in the header names
// cell n + 1 of every entry, wherever the code itself stands. An empty cell stores " ".
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

// One fault of a table file. Lines count from 1, every line of the file included.
struct TableError {
  int line = 0;
  std::string message;
};

class LanguageTable {
 public:
  // Seven empty tables, one per language code.
  LanguageTable();

  // Reads a table file's text. On any format error nothing is kept (every table stays
  // empty) and `errors` gets each fault with its line.
  static LanguageTable parse(std::string_view text, std::vector<TableError>& errors);

  // Whether code has a table (every one of the seven has, with or without a column).
  bool hasLanguage(std::string_view code) const;
  // The stored text of key in that language, or nullptr.
  const std::string* find(std::string_view code, std::string_view key) const;
  // The text to show: line breaks expanded and, when args are given, placeholders filled;
  // "Translation missing for KEY" when the language has no text for key ("" for key "").
  std::string lookup(std::string_view code, std::string_view key,
                     const std::vector<std::string>& args = {}) const;

  // The codes with a column, in header order.
  const std::vector<std::string>& declared() const { return declared_; }
  // Every key, in file order.
  const std::vector<std::string>& keys() const { return keys_; }
  // The header's line number (0 before a header was read).
  int headerLine() const { return header_line_; }

  // Longest text a cell may hold, in bytes: many times the longest the game has, far below
  // what would take a screen's worth of memory to lay out.
  static constexpr size_t kMaxTextBytes = 4096;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Texts, std::less<>> tables_;
  std::vector<std::string> declared_;
  std::vector<std::string> keys_;
  int header_line_ = 0;
};

}  // namespace pz
