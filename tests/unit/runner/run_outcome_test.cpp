// What a run reports: each file's fault at its line, the tally, and an exit status that
// tells a failed check (1) from a script that cannot run (2).
#include <ostream>

#include "tests/unit/runner/runner_fixture.h"

namespace pz::test {
namespace {

struct BadRun {
  const char* file;     // in tests/scenarios/bad/
  int code;             // the run's exit status
  int line;             // where the file stopped
  const char* message;  // a piece of the text after "FILE:LINE: "
};

void PrintTo(const BadRun& c, std::ostream* os) {
  *os << c.file;
}

class ReportsBadScript : public RunnerTest, public testing::WithParamInterface<BadRun> {};

TEST_P(ReportsBadScript, AtItsLine) {
  const BadRun& c = GetParam();
  const std::string file = badScript(c.file);
  RunOutput r = run({file});
  EXPECT_EQ(r.code, c.code) << r;
  const std::string prefix = file + ":" + std::to_string(c.line) + ": ";
  bool found = false;
  for (const auto& l : r.lines)
    if (l.rfind(prefix, 0) == 0 && l.find(c.message, prefix.size()) != std::string::npos)
      found = true;
  EXPECT_TRUE(found) << "wanted " << prefix << "..." << c.message << "...\n" << r;
  EXPECT_EQ(r.last(), "0 passed, 1 failed") << r;
  // A script refused by the parser runs nothing at all.
  EXPECT_FALSE(r.mentions("before")) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReportsBadScript,
    testing::Values(BadRun{"malformed.play", 2, 4, "unknown command 'tpa'"},
                    BadRun{"unknown_scene.play", 2, 2, "cannot load scene nowhere"},
                    BadRun{"no_scene.play", 2, 2, "no scene is loaded"},
                    BadRun{"unknown_class.play", 2, 3, "no class named NoSuchPart"},
                    BadRun{"unknown_field.play", 2, 2, "has no field cuont"},
                    BadRun{"unknown_handler.play", 2, 2, "has no handler jump"},
                    BadRun{"unknown_object.play", 2, 2, "no object named Nobody"},
                    BadRun{"ambiguous_name.play", 2, 3, "@caption matches 2 objects"},
                    BadRun{"ambiguous_class.play", 2, 3, "Label matches"},
                    BadRun{"failing_expect.play", 1, 4, "expected == 2, found 1"},
                    // A colour or a word field takes only what it can show, set where it is.
                    BadRun{"bad_colour.play", 2, 4,
                           "Label.color: colours are written #rrggbb or #rrggbbaa, found \"red\""},
                    BadRun{"bad_word.play", 2, 4, "Label.align: align is left, center or right, not \"middle\""}),
    [](const testing::TestParamInfo<BadRun>& i) {
      std::string n = i.param.file;
      n = n.substr(0, n.find('.'));
      return n;
    });

TEST_F(RunnerTest, AllPassingFilesExitZero) {
  const std::string a = script("a.play", "load example\ntap @TapButton\nexpect key:exampleTaps == 1\n");
  const std::string b = script("b.play", "load protocol\nexpect scene == \"protocol\"\n");
  RunOutput r = run({a, b});
  EXPECT_EQ(r.code, 0) << r;
  EXPECT_EQ(r.lines, (std::vector<std::string>{"2 passed, 0 failed"}));
}

TEST_F(RunnerTest, AFailureStopsItsFileButNotTheRun) {
  const std::string failing = badScript("failing_expect.play");
  const std::string next = script("next.play", "load example\nprint \"next ran\"\n");
  RunOutput r = run({failing, next});
  EXPECT_EQ(r.code, 1) << r;
  EXPECT_EQ(r.lines, (std::vector<std::string>{failing + ":4: expected == 2, found 1",
                                               next + ":2: \"next ran\"", "1 passed, 1 failed"}));
}

TEST_F(RunnerTest, AnErrorOutranksAFailure) {
  const std::string good = script("good.play", "load example\n");
  RunOutput r = run({badScript("failing_expect.play"), badScript("unknown_scene.play"), good});
  EXPECT_EQ(r.code, 2) << r;
  EXPECT_EQ(r.last(), "1 passed, 2 failed") << r;
}

TEST_F(RunnerTest, AnUnreadableFileIsAnError) {
  const std::string missing = (dir_ / "absent.play").string();
  RunOutput r = run({missing});
  EXPECT_EQ(r.code, 2) << r;
  EXPECT_TRUE(r.has(missing + ":0: cannot read the file")) << r;
  EXPECT_EQ(r.last(), "0 passed, 1 failed") << r;
}

}  // namespace
}  // namespace pz::test
