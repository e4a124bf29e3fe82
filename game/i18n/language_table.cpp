/*
 * Parses a tab-separated text table into one map of keys to texts per language, and answers
 * lookups in it. parse splits the text into lines, checks their bytes, reads the language codes
 * from the header and then the entries, whose texts follow the order of those codes. Faults are
 * collected with their line numbers instead of ending at the first, and a call that adds a fault
 * returns a table without texts. lookup finds the raw text and prepares it for display.
 */
#include "game/i18n/language_table.h"

#include "engine/log/log.h"
#include "game/i18n/languages.h"
#include "game/i18n/text_format.h"

namespace pz {

namespace {

// The text is a view into the parsed input, which must outlive the line.
struct Line {
  int number;
  std::string_view text;
};

// Every non-empty line with its number; CR LF counts as one line end.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  size_t start = 0;
  // Runs one step past the last byte so that a final line without a line end is kept too.
  for (size_t i = 0; i <= text.size(); ++i) {
    bool end = i == text.size();
    if (!end && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) lines.push_back({number, text.substr(start, i - start)});
    if (end) break;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++number;
    start = i + 1;
  }
  return lines;
}

// Keeps empty cells, so the columns stay aligned: a key, two tabs and "b" give three cells, the
// middle one empty. There is always at least one cell.
std::vector<std::string_view> splitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

// Offset of the first byte that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF), or npos.
size_t firstBadUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a continuation byte.
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return i;
    // The mask keeps the lead byte's payload bits, and each following byte adds six: E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t c = n == 1 ? b : b & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t >> 6) != 0x2) return i;
      c = (c << 6) | (t & 0x3f);
    }
    // The smallest code point that needs n bytes, indexed by n. C0 AF decodes to 0x2F, below the
    // 0x80 of two bytes, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return i;
    i += n;
  }
  return std::string_view::npos;
}

// Faults of the line's bytes themselves, which no later check would name.
std::string byteFault(std::string_view line) {
  // NUL needs its own test because it is well-formed UTF-8. Columns count bytes, not characters,
  // from 1.
  if (size_t nul = line.find('\0'); nul != std::string_view::npos)
    return "a NUL byte at column " + std::to_string(nul + 1);
  if (size_t bad = firstBadUtf8(line); bad != std::string_view::npos)
    return "bytes that are not UTF-8 at column " + std::to_string(bad + 1) + "; save the file as UTF-8";
  return {};
}

}  // namespace

LanguageTable::LanguageTable() {
  // Naming each code creates its empty map, so hasLanguage accepts all known codes even before a
  // text is loaded.
  for (std::string_view code : kLanguageCodes) tables_[std::string(code)];
}

LanguageTable LanguageTable::parse(std::string_view text, std::vector<TableError>& errors) {
  // The caller's list may already hold errors; just those added after this point make this call
  // fail.
  const size_t firstError = errors.size();
  auto fail = [&](int line, std::string message) { errors.push_back({line, std::move(message)}); };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // editors' byte-order mark

  LanguageTable t;
  std::vector<Line> lines = splitLines(text);
  if (lines.empty()) {
    fail(1, "no header: the file is empty");
    return t;
  }

  for (const Line& line : lines)
    if (std::string fault = byteFault(line.text); !fault.empty()) fail(line.number, fault);
  // Stops before keys are read, so that later messages do not quote broken bytes.
  if (errors.size() > firstError) return LanguageTable{};

  const Line& header = lines.front();
  t.header_line_ = header.number;
  // Reading the first character is defined here and below, because splitLines returns no empty
  // lines.
  if (header.text.front() == '^') {
    fail(header.number,
         "no header: the first line is an entry; start with a label cell and the codes");
  } else {
    for (std::string_view cell : splitCells(header.text)) {
      if (!isLanguageCode(cell)) continue;
      for (const std::string& seen : t.declared_)
        if (seen == cell)
          fail(header.number, "language " + seen + " has two columns in the header");
      t.declared_.emplace_back(cell);
    }
    if (t.declared_.empty())
      fail(header.number, "no header: this line names no language code (RU EN DE ZH FR JA ES)");
  }

  std::map<std::string, int, std::less<>> keyLine;
  for (size_t i = 1; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.text.front() != '^') continue;  // comments and other lines are not entries
    std::vector<std::string_view> cells = splitCells(line.text);
    std::string key(cells[0]);
    const std::string shownKey = oneLine(key);
    if (auto seen = keyLine.find(key); seen != keyLine.end()) {
      fail(line.number,
           "key " + shownKey + " appears again (first on line " + std::to_string(seen->second) + ")");
      continue;
    }
    // Recorded before the cells are checked, so a repeat is reported even when the first entry was
    // faulty.
    keyLine[key] = line.number;
    // One cell for the key plus one per language: two languages need at least three cells, and
    // extra ones are ignored. After a header without codes the key alone is enough, so that one
    // fault does not bring an error for each entry.
    if (cells.size() < t.declared_.size() + 1) {
      fail(line.number, "entry " + shownKey + " has " + std::to_string(cells.size() - 1) +
                            " texts; the header declares " + std::to_string(t.declared_.size()) +
                            " languages");
      continue;
    }
    t.keys_.push_back(key);
    for (size_t n = 0; n < t.declared_.size(); ++n) {
      std::string_view cell = cells[n + 1];
      if (cell.size() > kMaxTextBytes) {
        fail(line.number, "the " + t.declared_[n] + " text of " + shownKey + " is " +
                              std::to_string(cell.size()) + " bytes; a text holds at most " +
                              std::to_string(kMaxTextBytes));
        continue;
      }
      // An empty cell is stored as one space, so lookup treats it as a blank text and not as a
      // missing translation.
      t.tables_[t.declared_[n]][key] = cell.empty() ? std::string(" ") : std::string(cell);
    }
  }

  if (errors.size() > firstError) return LanguageTable{};
  return t;
}

bool LanguageTable::hasLanguage(std::string_view code) const {
  return tables_.find(code) != tables_.end();
}

// Returns a pointer into the table, valid while the table lives and is not changed. Null covers
// both an unknown language and an unknown key; no other language is tried.
const std::string* LanguageTable::find(std::string_view code, std::string_view key) const {
  auto table = tables_.find(code);
  if (table == tables_.end()) return nullptr;
  auto text = table->second.find(key);
  return text == table->second.end() ? nullptr : &text->second;
}

std::string LanguageTable::lookup(std::string_view code, std::string_view key,
                                  const std::vector<std::string>& args) const {
  const std::string* text = find(code, key);
  if (text && !text->empty()) {
    // Line breaks are expanded before the arguments go in, so that step does not touch the
    // arguments' own text. Typography comes last and therefore covers them as well.
    std::string shown = expandLineBreaks(*text);
    if (!args.empty()) shown = fillPlaceholders(shown, args);
    return applyTypography(code, shown);
  }
  if (key.empty()) return "";
  // A missing text stays visible with its key, as in "Translation missing for ^StoreOk", while an
  // empty key gives an empty string.
  return "Translation missing for " + std::string(key);
}

}  // namespace pz
