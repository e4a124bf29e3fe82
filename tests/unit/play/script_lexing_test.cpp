// Comments, quoting, line endings and line numbers.
#include <gtest/gtest.h>

#include <string>

#include "app/play/script.h"
#include "app/play/script_dump.h"
#include "app/play/script_lexer.h"

namespace pz::play {
namespace {

// Checks how raw script text is cut into words, strings, comments and lines before it gets a
// meaning. The table cases go through the whole parser and compare both the dumped command and the
// source text kept with it. The later tests call the line lexer and the quoting helpers directly,
// then feed whole scripts to pin down line counting and the first error.
struct LexCase {
  const char* line;
  const char* parsed;
  // Command::text: the line without comment and outer spaces.
  const char* text;
};

// The test library calls this to describe a failing case, so the report shows the script line.
void PrintTo(const LexCase& c, std::ostream* os) {
  *os << c.line;
}

class Lexing : public testing::TestWithParam<LexCase> {};

TEST_P(Lexing, KeepsStringsAndDropsComments) {
  const ParseResult result = parseScript(GetParam().line, "t.play");
  ASSERT_TRUE(result.ok()) << result.error->toString();
  ASSERT_EQ(result.commands.size(), 1u);
  EXPECT_EQ(dump(result.commands[0]), GetParam().parsed);
  EXPECT_EQ(result.commands[0].text, GetParam().text);
}

// A # starts a comment wherever it stands outside quotes, even glued to a word as in @a#no. Inside
// quotes it is plain text. The kept text loses outer blanks but not inner ones: the two tabs
// between tap and @a remain.
INSTANTIATE_TEST_SUITE_P(
    Lines, Lexing,
    testing::Values(
        LexCase{"tap @a # press the start button", "tap object(\"a\")", "tap @a"},
        LexCase{"tap @a#no space before the comment", "tap object(\"a\")", "tap @a"},
        LexCase{"  \ttap\t\t@a  ", "tap object(\"a\")", "tap\t\t@a"},
        LexCase{"expect log \"a # b\" # c", "expect-log \"a # b\"", "expect log \"a # b\""},
        LexCase{"expect log \"say \\\"hi\\\" \\\\ ok\"", "expect-log \"say \\\"hi\\\" \\\\ ok\"",
                "expect log \"say \\\"hi\\\" \\\\ ok\""},
        LexCase{"tap @\"a\\\"b\"", "tap object(\"a\\\"b\")", "tap @\"a\\\"b\""},
        LexCase{"tap @\"#1 best\".sc", "tap object(\"#1 best\").sc", "tap @\"#1 best\".sc"},
        LexCase{"tap l4[name=\"x # y\"]", "tap class(l4[name=text(\"x # y\")])",
                "tap l4[name=\"x # y\"]"},
        LexCase{"expect log~:\"a b\" == 0", "expect log~(\"a b\") == num(0)",
                "expect log~:\"a b\" == 0"},
        LexCase{"expect log \"\\\\\"", "expect-log \"\\\\\"", "expect log \"\\\\\""},
        LexCase{"expect log \"Grüße, 世界\"", "expect-log \"Grüße, 世界\"",
                "expect log \"Grüße, 世界\""}));

// Columns start at 1 and count the leading blanks: two spaces put tap at 3, and two more after it
// put the @ at 8. The open quote is no error because it lies in the comment.
TEST(LexLine, SplitsWordsWithColumnsAndKeepsQuotedSpaces) {
  const LexedLine lexed = lexLine("  tap  @\"a b\".c  # x \"unclosed");
  ASSERT_TRUE(lexed.error.empty()) << lexed.error;
  ASSERT_EQ(lexed.tokens.size(), 2u);
  EXPECT_EQ(lexed.tokens[0].raw, "tap");
  EXPECT_EQ(lexed.tokens[0].column, 3);
  EXPECT_EQ(lexed.tokens[1].raw, "@\"a b\".c");
  EXPECT_EQ(lexed.tokens[1].column, 8);
  EXPECT_EQ(lexed.code, "tap  @\"a b\".c");
}

TEST(LexLine, QuotedRoundTripsThroughReadQuoted) {
  const std::string original = "say \"hi\" \\ # ok";
  const std::string written = quoteText(original);
  std::string read;
  // The result is the position just past the closing quote, here the full length; a string that
  // never closes gives npos.
  EXPECT_EQ(readQuoted(written, 0, read), written.size());
  EXPECT_EQ(read, original);
  EXPECT_EQ(readQuoted("\"open", 0, read), std::string_view::npos);
}

TEST(ParseScript, SkipsBlankAndCommentLinesAndCountsEveryLine) {
  // The byte order mark must be dropped for the first # to count as a comment. Header, empty line
  // and blank line are 1 to 3, so start is on 4, and the indented comment on 5 puts load on 6.
  const ParseResult result = parseScript(
      "\xEF\xBB\xBF# header\r\n\r\n   \nstart\r\n\t# indented comment\nload Stage1", "t.play");
  ASSERT_TRUE(result.ok()) << result.error->toString();
  ASSERT_EQ(result.commands.size(), 2u);
  EXPECT_EQ(result.commands[0].kind, CommandKind::Start);
  EXPECT_EQ(result.commands[0].line, 4);
  EXPECT_EQ(result.commands[0].text, "start");
  EXPECT_EQ(result.commands[1].kind, CommandKind::Load);
  EXPECT_EQ(result.commands[1].line, 6);
}

TEST(ParseScript, EmptyAndCommentOnlyFilesHaveNoCommands) {
  for (const char* text : {"", "\n\n", "# nothing here\n   # still nothing"}) {
    const ParseResult result = parseScript(text, "t.play");
    EXPECT_TRUE(result.ok()) << text;
    EXPECT_TRUE(result.commands.empty()) << text;
  }
}

TEST(ParseScript, ReportsTheFirstErrorOnlyWithItsLine) {
  const ParseResult result = parseScript("start\r\n\nframes 0\nbogus\n", "dir/a b.play");
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.commands.empty());
  EXPECT_EQ(result.error->file, "dir/a b.play");
  EXPECT_EQ(result.error->line, 3);
  EXPECT_EQ(result.error->toString(),
            "dir/a b.play:3: frames must be a positive whole number, found '0'");
}

TEST(ParseScript, ErrorOnALastLineWithoutNewline) {
  const ParseResult result = parseScript("start\ntap \"x", "t.play");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error->toString(),
            "t.play:2: unterminated string starting at column 5; expected a closing \"");
}

}  // namespace
}  // namespace pz::play
