// repeat N ... end: the body is read N times in place, each command keeping its own line,
// and a block that does not close or counts wrong is refused at the line that says so.
#include <gtest/gtest.h>

#include <string>

#include "app/play/script.h"
#include "app/play/script_dump.h"

namespace pz::play {
namespace {

// Every command as "LINE: dump", one per line.
std::string unrolled(const ParseResult& result) {
  std::string out;
  for (const Command& c : result.commands) out += std::to_string(c.line) + ": " + dump(c) + "\n";
  return out;
}

struct RepeatCase {
  const char* script;
  const char* commands;
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << c.script;
}

class RepeatUnrolls : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatUnrolls, InPlaceWithTheBodysLines) {
  const ParseResult result = parseScript(GetParam().script, "r.play");
  ASSERT_TRUE(result.ok()) << result.error->toString();
  EXPECT_EQ(unrolled(result), GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RepeatUnrolls,
    testing::Values(
        RepeatCase{
            "start\nrepeat 3\n  tap @Plus\nend\nrelease\n",
            "1: start\n3: tap object(\"Plus\")\n3: tap object(\"Plus\")\n3: tap object(\"Plus\")\n"
            "5: release\n"},
        RepeatCase{"repeat 2 # twice\n  tap @Pad\n\n  # between\n  frames 10\nend # done\n",
                   "2: tap object(\"Pad\")\n5: frames 10\n2: tap object(\"Pad\")\n5: frames 10\n"},
        RepeatCase{"repeat 1\nrelease\nend", "2: release\n"},
        // A counter numbers names, texts and values alike; it counts from 1 unless told.
        RepeatCase{"repeat 2 as L\n  expect visible @r0{L}\n  tap button:lvl{L+1} in @r{L}\nend\n",
                   "2: expect-visible object(\"r01\")\n"
                   "3: tap button(lvl2 in object(\"r1\"))\n"
                   "2: expect-visible object(\"r02\")\n"
                   "3: tap button(lvl3 in object(\"r2\"))\n"},
        RepeatCase{"repeat 2 as n from 39\n  expect key:IQ == {n-38}\n  key \"k{n}\" = {n}\nend\n",
                   "2: expect key(\"IQ\") == num(1)\n3: key \"k39\" = int(39)\n"
                   "2: expect key(\"IQ\") == num(2)\n3: key \"k40\" = int(40)\n"},
        RepeatCase{"repeat 1 as n from -2\n  expect key:A == {n}\nend\n",
                   "2: expect key(\"A\") == num(-2)\n"},
        // Only {NAME}, {NAME+K} and {NAME-K} of this block's counter are numbered.
        RepeatCase{"repeat 1 as n\n  expect text:@a == \"{m} {n+} {nn} {n}\"\nend\n",
                   "2: expect text(object(\"a\")) == text(\"{m} {n+} {nn} 1\")\n"},
        // Nested blocks close innermost first; both counters reach the inner body.
        RepeatCase{"repeat 2 as a\n  repeat 2 as b\n    tap @c{a}{b}\n  end\n  release\nend\n",
                   "3: tap object(\"c11\")\n3: tap object(\"c12\")\n5: release\n"
                   "3: tap object(\"c21\")\n3: tap object(\"c22\")\n5: release\n"},
        // A let in the body is known to the lines after it, in this round and the next.
        RepeatCase{
            "repeat 2\n  let x = key:IQ\n  print $x\nend\n",
            "2: let x = key(\"IQ\")\n3: print var(x)\n2: let x = key(\"IQ\")\n3: print var(x)\n"}));

struct BlockError {
  const char* script;
  int line;
  const char* message;
};

void PrintTo(const BlockError& c, std::ostream* os) {
  *os << c.script;
}

class RepeatRejects : public testing::TestWithParam<BlockError> {};

TEST_P(RepeatRejects, AtTheLineThatIsWrong) {
  const ParseResult result = parseScript(GetParam().script, "r.play");
  ASSERT_FALSE(result.ok()) << "accepted: " << GetParam().script;
  EXPECT_TRUE(result.commands.empty());
  EXPECT_EQ(result.error->toString(),
            "r.play:" + std::to_string(GetParam().line) + ": " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RepeatRejects,
    testing::Values(
        BlockError{"start\nrepeat 3\n  tap @a\n", 2,
                   "repeat without an end; expected a line 'end' closing the block"},
        BlockError{"repeat 2\n  repeat 2\n    tap @a\n  end\n", 1,
                   "repeat without an end; expected a line 'end' closing the block"},
        BlockError{"start\nend\n", 2, "end without a repeat before it"},
        BlockError{"repeat 1\nend\nend\n", 3, "end without a repeat before it"},
        BlockError{"repeat 2\n  tap @a\nend now\n", 3,
                   "unexpected 'now' after the arguments; expected: end"},
        BlockError{"\nrepeat\ntap @a\nend\n", 2,
                   "missing repeat count; expected: repeat N [as NAME [from START]]"},
        BlockError{"repeat 0\ntap @a\nend\n", 1,
                   "repeat count must be a positive whole number, found '0'"},
        BlockError{"repeat -3\ntap @a\nend\n", 1,
                   "repeat count must be a positive whole number, found '-3'"},
        BlockError{"repeat 2.5\ntap @a\nend\n", 1,
                   "repeat count must be a positive whole number, found '2.5'"},
        BlockError{"repeat many\ntap @a\nend\n", 1,
                   "repeat count must be a positive whole number, found 'many'"},
        BlockError{"repeat 2 times\ntap @a\nend\n", 1,
                   "unexpected 'times' after the arguments; expected: repeat N [as NAME [from "
                   "START]]"},
        BlockError{"repeat 2 as\ntap @a\nend\n", 1,
                   "missing counter name; expected: repeat N [as NAME [from START]]"},
        BlockError{"repeat 2 as L from\ntap @a\nend\n", 1,
                   "missing counter start; expected: repeat N [as NAME [from START]]"},
        // A bad line in the body is reported at its own line.
        BlockError{"repeat 2\n  tap @a\n  tpa @b\nend\n", 3,
                   "unknown command 'tpa'; did you mean 'tap'?"},
        BlockError{"reapet 2\ntap @a\nend\n", 1,
                   "unknown command 'reapet'; did you mean 'repeat'?"},
        // A slip of a count must not unroll into millions of commands before the run.
        BlockError{"repeat 1000\n  repeat 1000\n    frames 1\n  end\nend\n", 3,
                   "the repeats make more than 100000 commands; expected a smaller repeat count"},
        BlockError{"repeat 2000000000\nend\n", 1,
                   "the repeats make more than 100000 commands; expected a smaller repeat count"}));

}  // namespace
}  // namespace pz::play
