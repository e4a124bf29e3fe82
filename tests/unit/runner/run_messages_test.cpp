// What the runner prints stays one whole line per fault, whatever bytes the script holds.
#include "tests/unit/runner/runner_fixture.h"

namespace pz::test {
namespace {

TEST_F(RunnerTest, ANulByteInAScriptIsShownNotCutShort) {
  const std::string s = script("nul.play", std::string("load example\ntap @Tap\0Button now\n", 34));
  RunOutput r = run({s});
  EXPECT_EQ(r.code, 2) << r;
  ASSERT_EQ(r.lines.size(), 2u) << r;
  EXPECT_EQ(r.lines[0].rfind(s + ":2: ", 0), 0u) << r;
  EXPECT_NE(r.lines[0].find("@Tap\\0Button"), std::string::npos) << r;
  EXPECT_EQ(r.lines[0].find('\0'), std::string::npos) << r;
}

}  // namespace
}  // namespace pz::test
