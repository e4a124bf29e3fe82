/*
 * Checks how the language table is parsed and how its texts are handed out, without an engine or a
 * scene. Most cases are rows of data: a file's text, the lines on which faults are expected, and
 * lookups to make afterwards. Parsing is all or nothing, so one fault leaves a table without keys
 * or declared languages. The remaining tests pin the wording of the error messages, the header
 * order and the spacing rules that are applied when a text is looked up.
 */
#include "game/i18n/language_table.h"
#include "game/i18n/text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pz {
namespace {

// One lookup and the text it must give. Empty args mean that placeholders such as {0} stay as
// written.
struct Lookup {
  const char* code;
  const char* key;
  std::vector<std::string> args;
  const char* shown;
};

// Line numbers count from 1 and include empty lines, and they stand in the order in which the
// faults are reported. The lookups also run for a file that fails to load, where they must give
// the missing text.
struct ParseCase {
  const char* name;
  std::string text;
  std::vector<int> errorLines;  // empty: the file loads
  std::vector<Lookup> lookups;
};

const std::vector<ParseCase>& parseCases() {
  static const std::vector<ParseCase> cases = {
      {"label then EN and RU: cell 1 is English, cell 2 Russian",
       "Key\tEN\tRU\n^Hello\tHello\tПривет\n",
       {},
       {{"EN", "^Hello", {}, "Hello"}, {"RU", "^Hello", {}, "Привет"}}},
      {"the n-th code names cell n + 1, wherever the code stands",
       "RU\tKey\tEN\n^a\tодин\tone\n",
       {},
       {{"RU", "^a", {}, "один"}, {"EN", "^a", {}, "one"}}},
      {"cells that are no code are ignored; codes are case-sensitive; extra cells are ignored",
       "Key\ten\tNotes\tEN\n^a\tone\tignored\n",
       {},
       {{"EN", "^a", {}, "one"}}},
      {"an empty cell stores a single space",
       "Key\tEN\tRU\n^a\tHello\t\n^b\t\tМир\n",
       {},
       {{"RU", "^a", {}, " "}, {"EN", "^b", {}, " "}, {"RU", "^b", {}, "Мир"}}},
      {"a language without a column has an empty table",
       "Key\tEN\tRU\n^a\tone\tодин\n",
       {},
       {{"DE", "^a", {}, "Translation missing for ^a"},
        {"JA", "^a", {}, "Translation missing for ^a"}}},
      {"a key missing from the table, and the empty key",
       "Key\tEN\n^a\tone\n",
       {},
       {{"EN", "^zzz", {}, "Translation missing for ^zzz"}, {"EN", "", {}, ""}}},
      {"comment lines and lines without ^ are not entries",
       "Key\tEN\n# ^hidden\tnot an entry\n^a\tone\nPlay\tnot an entry\n#\n",
       {},
       {{"EN", "^a", {}, "one"},
        {"EN", "# ^hidden", {}, "Translation missing for # ^hidden"},
        {"EN", "Play", {}, "Translation missing for Play"}}},
      {"CR LF, LF and CR all end lines; empty lines are dropped",
       "\r\n\nKey\tEN\r\n^a\tone\r^b\ttwo\n\r\n^c\tthree",
       {},
       {{"EN", "^a", {}, "one"}, {"EN", "^b", {}, "two"}, {"EN", "^c", {}, "three"}}},
      {"a byte-order mark before the header is not part of it",
       "\xEF\xBB\xBF"
       "EN\tRU\n^a\tone\tодин\n",
       {},
       {{"EN", "^a", {}, "one"}}},
      {"backslash-n becomes a line break when handed out",
       "Key\tEN\n^a\tthink\\ntwice\n^b\ta\\\\nb\\n\n",
       {},
       {{"EN", "^a", {}, "think\ntwice"}, {"EN", "^b", {}, "a\\\nb\n"}}},
      {"placeholders are filled only when arguments are passed",
       "Key\tEN\n^n\tLevel {0}\n^two\t{1} of {0}, {1}\n^gap\t{5} and {0}\n^stray\t{ {0 {x} }\n"
       "^self\t{0}\n^long\t{0000000001}\n",
       {},
       {{"EN", "^n", {}, "Level {0}"},
        {"EN", "^n", {"7"}, "Level 7"},
        {"EN", "^two", {"3", "5"}, "5\u00A0of 3, 5"},
        {"EN", "^gap", {"x"}, "{5} and x"},
        {"EN", "^stray", {"x"}, "{ {0 {x} }"},
        {"EN", "^self", {"{0}"}, "{0}"},
        {"EN", "^long", {"a", "b"}, "{0000000001}"}}},
      {"a repeated key: the file does not load",
       "Key\tEN\n^a\tone\n^b\ttwo\n^a\tagain\n",
       {4},
       {{"EN", "^b", {}, "Translation missing for ^b"}}},
      {"a short row: the file does not load",
       "Key\tEN\tRU\n^a\tone\tодин\n^b\ttwo\n",
       {3},
       {{"EN", "^a", {}, "Translation missing for ^a"}}},
      {"every fault is reported, each with its line, across all three line endings",
       "Key\tEN\tRU\r\n\r\n^a\tone\r^a\tagain\tещё\n^b\n",
       {3, 4, 5},
       {}},
      {"an empty file has no header", "", {1}, {}},
      {"a file of empty lines has no header", "\n\r\n\r", {1}, {}},
      {"an entry as the first line: no header", "^a\tone\n^b\ttwo\n", {1}, {}},
      {"a header without a language code",
       "Key\tNotes\n^a\tone\n",
       {1},
       {{"EN", "^a", {}, "Translation missing for ^a"}}},
      {"a language with two columns", "\nKey\tEN\tEN\n^a\tone\ttwo\n", {2}, {}},
      {"a NUL byte in a text", std::string("Key\tEN\n^a\to\0ne\n^b\ttwo\n", 20), {2}, {}},
      {"bytes that are not UTF-8 (Latin-1, a cut sequence, an overlong slash, a surrogate)",
       "Key\tEN\n^a\tcaf\xE9\n^b\t\xE2\x82\n^c\t\xC0\xAF\n^d\t\xED\xA0\x80\n^e\t\xE2\x82\xAC ok\n",
       {2, 3, 4, 5},
       {}},
      {"a text longer than a cell may hold",
       "Key\tEN\tRU\n^a\tone\t" + std::string(LanguageTable::kMaxTextBytes + 1, 'x') + "\n^b\t" +
           std::string(LanguageTable::kMaxTextBytes, 'y') + "\tok\n",
       {2},
       {}},
  };
  return cases;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTheFileAndHandsOutTexts) {
  const ParseCase& c = GetParam();
  std::vector<TableError> errors;
  LanguageTable table = LanguageTable::parse(c.text, errors);
  std::vector<int> lines;
  // Comparing the collected lines as a whole checks the number of faults and their order as well
  // as their places.
  for (const TableError& e : errors) {
    lines.push_back(e.line);
    EXPECT_FALSE(e.message.empty());
  }
  EXPECT_EQ(lines, c.errorLines);
  // A partly loaded table would hide the fault behind texts that happen to work, so even the good
  // rows must be gone.
  if (!errors.empty()) {
    EXPECT_TRUE(table.keys().empty()) << "a faulty file keeps nothing";
    EXPECT_TRUE(table.declared().empty());
  }
  for (const Lookup& l : c.lookups)
    EXPECT_EQ(table.lookup(l.code, l.key, l.args), l.shown) << l.code << " " << l.key;
}

// The case descriptions contain spaces and punctuation, which test names may not, so the index is
// used. It counts from 0: case0 is the first entry of the list.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest, ::testing::ValuesIn(parseCases()),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(LanguageTable, FaultsNameTheLineAndStayOnOneLine) {
  std::vector<TableError> errors;
  LanguageTable::parse("Key\tEN\n^a\x1b[2J\tone\n^a\x1b[2J\ttwo\n^b\tcaf\xE9\n", errors);
  ASSERT_EQ(errors.size(), 1u) << "byte faults are reported before entries are read";
  EXPECT_EQ(errors[0].line, 4);
  EXPECT_EQ(errors[0].message, "bytes that are not UTF-8 at column 7; save the file as UTF-8");
  // Emptied so that the next count covers the second parse alone.
  errors.clear();
  LanguageTable::parse("Key\tEN\n^a\x1b[2J\tone\n^a\x1b[2J\ttwo\n", errors);
  ASSERT_EQ(errors.size(), 1u);
  // The key holds a raw escape byte. The message must spell it out as \x1b, so that printing the
  // error does not send a control sequence to the terminal.
  EXPECT_EQ(errors[0].message, "key ^a\\x1b[2J appears again (first on line 2)");
}

// The header order here is neither alphabetical nor the game's own, so a sorted result would fail.
// A code without a column, such as DE, is still a known language; declared() is what tells whether
// it had a column.
TEST(LanguageTable, NotesTheDeclaredLanguagesInHeaderOrderAndHasATableForEveryCode) {
  std::vector<TableError> errors;
  LanguageTable t = LanguageTable::parse("Key\tJA\tRU\tEN\n^a\tいち\tодин\tone\n", errors);
  ASSERT_TRUE(errors.empty());
  EXPECT_EQ(t.declared(), (std::vector<std::string>{"JA", "RU", "EN"}));
  for (const char* code : {"RU", "EN", "DE", "ZH", "FR", "JA", "ES"})
    EXPECT_TRUE(t.hasLanguage(code));
  EXPECT_FALSE(t.hasLanguage("XX"));
  EXPECT_FALSE(t.hasLanguage("en"));
}

TEST(LanguageTable, ErrorsSayWhatIsWrong) {
  std::vector<TableError> errors;
  LanguageTable::parse("Key\tEN\tRU\n^a\tone\tодин\n^b\ttwo\n^a\tx\ty\n", errors);
  // This has to stop the test on a mismatch, since the next lines index into the vector.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].message.find("^b"), std::string::npos) << errors[0].message;
  EXPECT_NE(errors[1].message.find("first on line 2"), std::string::npos) << errors[1].message;
}

// The spacing rules that keep numbers with their units and French marks with their words.
// "_" stands for a no-break space, "^" for a narrow one.
TEST(Typography, SpacesByTheLanguagesRules) {
  // The two marks make the invisible spaces readable in the expected column only. The written
  // column holds the text as a translator would type it, with plain spaces or none.
  const struct {
    const char* code;
    const char* written;
    const char* shown;
  } cases[] = {
      {"FR", "Pompe exactement 30 fois !", "Pompe exactement 30_fois^!"},
      {"FR", "Bloqué ? Touche « Indice ».", "Bloqué^? Touche «_Indice_»."},
      {"FR", "Attention: le 7e jour ; vite!", "Attention_: le 7e_jour^; vite^!"},
      {"FR", "À 16:00 ?!", "À 16:00^?!"},  // a time keeps its colon; marks stay together
      {"FR", "? en tête", "? en tête"},
      {"FR", "le 7ᵉ jour, du 1ᵉʳ au 3ᵉ étage", "le 7ᵉ_jour, du 1ᵉʳ_au 3ᵉ_étage"},
      {"RU", "на 7-й день: 1, 2, 4, 8… А", "на 7-й_день: 1, 2, 4, 8… А"},
      {"ES", "Mira un vídeo: +10 de energía", "Mira un vídeo: +10_de energía"},
      {"EN", "It weighs 2 kg. Ready? Go: now!", "It weighs 2_kg. Ready? Go: now!"},
      {"RU", "Этап 2 ждёт — 3 секунды", "Этап 2_ждёт_— 3_секунды"},
      {"RU", "Сложи точки сверху и снизу у всех пяти", "Сложи точки сверху и_снизу у_всех пяти"},
      {"RU", "В мешке и в коробке", "В_мешке и_в_коробке"},
      {"DE", "langsam – aber 9 + 9 = 18", "langsam_– aber 9 + 9 = 18"},
      {"ZH", "正好打气30次！", "正好打气30次！"},
  };
  for (const auto& c : cases) {
    std::string expected;
    // Going byte by byte is fine for UTF-8 text: the bytes of a multi-byte character are all 0x80
    // or higher and cannot equal "_" or "^".
    for (const char* p = c.shown; *p; ++p) {
      if (*p == '_') expected += "\u00A0";
      else if (*p == '^') expected += "\u202F";
      else expected += *p;
    }
    EXPECT_EQ(applyTypography(c.code, c.written), expected) << c.code << " " << c.written;
  }
  std::vector<TableError> errors;
  LanguageTable t = LanguageTable::parse("Key\tFR\n^a\t+{0} d’énergie ?\n", errors);
  // The space after the number can only be recognised once {0} has become 10. The text is then
  // "+10 d’énergie ?", which gets a no-break space after 10 and a narrow one before the question
  // mark.
  EXPECT_EQ(t.lookup("FR", "^a", {"10"}), "+10\u00A0d’énergie\u202F?")
      << "the rules apply to the text as shown, arguments filled in";
}

}  // namespace
}  // namespace pz
