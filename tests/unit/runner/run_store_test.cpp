// The store across a run: kept over restart and kill within a file, empty in each new
// file. The example scene counts taps in the key exampleTaps at the end of each frame.
#include "tests/unit/runner/runner_fixture.h"

namespace pz::test {
namespace {

TEST_F(RunnerTest, RestartKeepsTheStore) {
  const std::string s = script("restart.play", R"(load example
tap @TapButton
tap @TapButton
key note = "kept"
restart
load example
expect key:exampleTaps == 2
expect text:@Count == "2"
expect skey:note == "kept"
tap @TapButton
expect key:exampleTaps == 3
)");
  RunOutput r = run({s});
  EXPECT_EQ(r.code, 0) << r;
}

TEST_F(RunnerTest, KillKeepsWhatFramesCommitted) {
  const std::string s = script("kill.play", R"(load example
tap @TapButton
tap @TapButton
kill
load example
expect key:exampleTaps == 2
expect text:@Count == "2"
tap @TapButton
kill
load example
kill
load example
expect key:exampleTaps == 3
)");
  RunOutput r = run({s});
  EXPECT_EQ(r.code, 0) << r;
}

// A `key` line writes the store "as another program would", so the write is durable at once.
TEST_F(RunnerTest, KillKeepsAKeyWrittenFromOutside) {
  const std::string s =
      script("key.play", "load example\nkey outside = 5\nkill\nload example\nexpect key:outside == 5\n");
  RunOutput r = run({s});
  EXPECT_EQ(r.code, 0) << r;
}

TEST_F(RunnerTest, EachFileStartsWithAnEmptyStore) {
  const std::string first = script("first.play", R"(key marker = 7
load example
tap @TapButton
frames 1
expect key:marker == 7
expect key:exampleTaps == 1
)");
  const std::string second = script("second.play", R"(expect key:marker == 0
expect skey:marker == ""
expect key:exampleTaps == 0
load example
expect text:@Count == "0"
)");
  RunOutput r = run({first, second});
  EXPECT_EQ(r.code, 0) << r;
  EXPECT_EQ(r.last(), "2 passed, 0 failed") << r;
}

}  // namespace
}  // namespace pz::test
