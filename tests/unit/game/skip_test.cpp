// The skip button: 30 energy buys a completion in every respect, the IQ rule included.
#include <ostream>

#include "game/core/keys.h"
#include "tests/unit/game/level_fixture.h"

namespace pz::test {
namespace {

// Cases fill this struct by position, so reordering the neighbouring bools would still compile and
// silently swap expectations.
struct SkipCase {
  const char* name;
  int level;
  int score;
  int iq;
  int scoreAfter;
  // Right after the press.
  bool rootShown, numberShown, rightMark, wrongMark;
  // Once every completion form has had time to finish.
  bool completed;
  int iqAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SkipCase.
void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << c.name;
}

// SetUp runs for each case with a new data folder, so no balance or IQ leaks between them.
class SkipTest : public LevelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, PressOnce) {
  const SkipCase& c = GetParam();
  store().setInt(keys::Score, c.score);
  store().setInt(keys::IQ, c.iq);
  open(c.level);
  press("next");

  // No frame has run since the press, so these checks see only what the handler did itself.
  EXPECT_EQ(key(keys::Score), c.scoreAfter);
  EXPECT_EQ(shown(lvl().root), c.rootShown);
  EXPECT_EQ(shown(lvl().Number), c.numberShown);
  EXPECT_EQ(shown(lvl().V), c.rightMark);
  EXPECT_EQ(shown(lvl().X), c.wrongMark);

  // 3.5 s is 210 frames.
  wait(3.5);
  // Paying does not imply completing: level 35 loses its 30 energy, yet shows no mark and no
  // panel.
  EXPECT_EQ(shown(lvl().panel), c.completed);
  EXPECT_EQ(shown(lvl().Boosting), !c.completed);
  EXPECT_EQ(key(keys::IQ), c.iqAfter);
  // The line replaces the IQ gain: level 5 at IQ 5 logs it and stays at 5, while level 41 at IQ 40
  // rises to 41 without it.
  EXPECT_EQ(log().countEqual("Complete"), c.completed && c.iq >= c.level ? 1 : 0);
  // A skip is not a hint.
  EXPECT_EQ(key(keys::hint(c.level)), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Balances, SkipTest,
    ::testing::Values(
        //       name                     level score iq  after root   number V      X      completed iqAfter
        SkipCase{"TwentyNineRefused",         5,  29,  0,  29, true,  true,  false, true,  false, 0},
        SkipCase{"ThirtySkips",               5,  30,  0,   0, false, false, true,  false, true,  1},
        SkipCase{"MoreLeavesChange",          5,  95,  2,  65, false, false, true,  false, true,  3},
        SkipCase{"NegativeRefused",           5,  -5,  0,  -5, true,  true,  false, true,  false, 0},
        SkipCase{"IqAtLevelAddsNothing",      5,  30,  5,   0, false, false, true,  false, true,  5},
        SkipCase{"StageTwo",                 41,  30, 40,   0, false, false, true,  false, true,  41},
        SkipCase{"NumberOnlyKeepsRoot",      15,  30,  0,   0, true,  false, true,  false, true,  1},
        SkipCase{"NumberOnlyStageTwo",       62,  30,  0,   0, true,  false, true,  false, true,  1},
        SkipCase{"FinishFlagOnlyCharges",    35,  30,  0,   0, true,  true,  false, false, false, 0},
        SkipCase{"NoSkipLevelDoesNothing",   80, 100,  0, 100, true,  true,  false, false, false, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });
// clang-format on

TEST_F(LevelTest, RefusedSkipClicksAndHidesItsMarkAsAWrongAnswer) {
  // One below the price of 30.
  store().setInt(keys::Score, 29);
  open(5);
  press("next");
  EXPECT_EQ(clicks(), 1);
  // The refusal starts one routine, the one that hides the mark.
  EXPECT_EQ(routines(), 1);
  // 66 frames, just past this level's 1.0 s delay.
  wait(1.1);
  EXPECT_FALSE(shown(lvl().X));
}

}  // namespace
}  // namespace pz::test
