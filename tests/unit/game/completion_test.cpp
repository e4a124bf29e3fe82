// The completion routine in each of its forms: when the panel comes, what is hidden, how many
// celebrations, and which routines survive it.
#include <cmath>
#include <ostream>
#include <vector>

#include "game/core/keys.h"
#include "tests/unit/game/level_fixture.h"

namespace pz::test {
namespace {

// The state expected at one moment of the routine. The celebrations are an exact count of copies,
// so a missing one fails as surely as an extra one.
struct Checkpoint {
  double at;  // seconds after the answer
  bool panel, root, rightMark;
  int celebrations;
};

// One run of the routine: the level picks its form, the answer picks the button, and the
// checkpoints sample the result.
struct CompletionCase {
  const char* name;
  int level;
  const char* answer;  // b2 right, b3 right after hiding the root
  bool wrongFirst;     // a wrong answer's routine is running when the level is answered
  // Times must rise from one entry to the next, because the test can only run frames forward.
  std::vector<Checkpoint> checkpoints;
  // Routines still alive at the last checkpoint, not at the moment of the answer.
  int routinesAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompletionCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << c.name;
}

class CompletionTest : public LevelTest, public ::testing::WithParamInterface<CompletionCase> {};

// Answers the level once, then walks the checkpoints on the same running scene, so each one builds
// on the frames before it.
TEST_P(CompletionTest, Timeline) {
  const CompletionCase& c = GetParam();
  open(c.level);
  if (c.wrongFirst) {
    press("b1");
    // Gives the wrong answer's routine a frame to get going before the right answer arrives.
    frame();
  }
  press(c.answer);
  // The mark replaces the number at the press itself, before the loop below runs its first frame.
  EXPECT_FALSE(shown(lvl().Number));
  EXPECT_TRUE(shown(lvl().V));

  int ran = 0;
  for (const Checkpoint& p : c.checkpoints) {
    // Rounded, not cut: 1.05 * 60 may land just under 63 and would truncate to 62. The pair 0.95
    // and 1.05 becomes frames 57 and 63, three either side of the one-second mark.
    int target = int(std::lround(p.at * 60));
    // Runs only the difference, 57 frames and then 6 for that pair. A checkpoint at 0 runs none,
    // which is how RootFirst sees the root hidden straight after the press.
    frames(target - ran);
    ran = target;
    SCOPED_TRACE("at " + std::to_string(p.at) + " s");
    EXPECT_EQ(shown(lvl().panel), p.panel);
    EXPECT_EQ(shown(lvl().Boosting), !p.panel);
    EXPECT_EQ(shown(lvl().root), p.root);
    EXPECT_EQ(shown(lvl().V), p.rightMark);
    EXPECT_EQ(copies(), p.celebrations);
    // The count above would also accept copies that exist but are hidden, so each is checked for
    // visibility too.
    for (ObjRef o : world().allObjects())
      if (o.name() == "lights(Clone)") {
        EXPECT_TRUE(o.visible()) << "a celebration nobody sees";
      }
  }
  EXPECT_EQ(key(keys::IQ), 1);
  // Level 5 leaves 0 routines when answered directly but 1 after a wrong answer, so that routine
  // outlives completion; levels 57 and 76 end with 0 even after a wrong one.
  EXPECT_EQ(routines(), c.routinesAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, CompletionTest,
    ::testing::Values(
        //             name                      level answer wrongFirst {at, panel, root, V, lights}  routines left
        CompletionCase{"Usual",                      5, "b2", false, {{0.95, false, true, true, 0}, {1.05, true, false, false, 1}}, 0},
        CompletionCase{"RootFirst",                  5, "b3", false, {{0, false, false, true, 0}, {1.05, true, false, false, 1}}, 0},
        CompletionCase{"WrongMarkGoesOn",            5, "b2", true,  {{1.05, true, false, false, 1}}, 1},
        CompletionCase{"FirstLevelKeepsRoot",        1, "b2", false, {{1.05, true, true, false, 1}}, 0},
        CompletionCase{"SecondLevelKeepsRoot",       2, "b2", false, {{1.05, true, true, false, 1}}, 0},
        CompletionCase{"EighteenKeepsRoot",         18, "b2", false, {{1.05, true, true, false, 1}}, 0},
        CompletionCase{"StageTwoFirstKeepsRoot",    41, "b2", false, {{1.05, true, true, false, 1}}, 0},
        CompletionCase{"StageTwoSecondKeepsRoot",   42, "b2", false, {{1.05, true, true, false, 1}}, 0},
        CompletionCase{"MarkFirst",                 15, "b2", false, {{1.95, false, true, true, 0}, {2.05, true, false, false, 1}, {3.05, true, false, false, 1}}, 0},
        CompletionCase{"MarkFirstRootLater",        22, "b2", false, {{2.05, true, true, false, 1}, {2.95, true, true, false, 1}, {3.05, true, false, false, 1}}, 0},
        CompletionCase{"StageTwoMarkFirstRootLater",62, "b2", false, {{2.05, true, true, false, 1}, {3.05, true, false, false, 1}}, 0},
        CompletionCase{"DelayedMark",               40, "b2", false, {{1.95, false, true, true, 0}, {2.05, true, false, false, 1}}, 0},
        CompletionCase{"DelayedMarkAfterTwo",       69, "b2", false, {{2.95, false, true, true, 0}, {3.05, true, false, false, 1}}, 0},
        CompletionCase{"ShortWithoutLights",        55, "b2", false, {{0.05, false, true, true, 0}, {0.15, true, false, false, 0}}, 0},
        CompletionCase{"StopsEveryRoutine",         57, "b2", true,  {{2.05, true, false, false, 0}}, 0},
        CompletionCase{"TwoLightsAndStops",         76, "b2", true,  {{2.05, true, false, false, 2}}, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });
// clang-format on

}  // namespace
}  // namespace pz::test
