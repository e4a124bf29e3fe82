// The hint button: paid once, free afterwards and in later runs; refused with the wrong mark.
#include <optional>
#include <ostream>

#include "game/core/keys.h"
#include "tests/unit/game/level_fixture.h"

namespace pz::test {
namespace {

struct HintCase {
  const char* name;
  int level;
  int score;  // balance before the press
  int flag;   // the hint key before the scene starts
  int scoreAfter;
  bool panel;    // hint panel shown
  bool refused;  // wrong mark shown
  int flagAfter;
  std::optional<int> clicks;  // unset where the level has no hint button at all
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.name;
}

class HintTest : public LevelTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, PressOnce) {
  const HintCase& c = GetParam();
  store().setInt(keys::Score, c.score);
  store().setInt(keys::hint(c.level), c.flag);
  open(c.level);
  press("prompt1");
  frame();  // the per-frame write-back runs

  EXPECT_EQ(key(keys::Score), c.scoreAfter);
  EXPECT_EQ(shown(lvl().prompt), c.panel);
  EXPECT_EQ(shown(lvl().X), c.refused);
  EXPECT_EQ(key(keys::hint(c.level)), c.flagAfter);
  EXPECT_EQ(lvl().hintFlag, c.flagAfter);
  if (c.clicks) {
    EXPECT_EQ(clicks(), *c.clicks);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Balances, HintTest,
    ::testing::Values(
        //       name                              level score flag after panel  X      flag  clicks
        HintCase{"NineRefused",                       2,    9,  0,    9, false, true,  0, 1},
        HintCase{"TenBuys",                           2,   10,  0,    0, true,  false, 1, 1},
        HintCase{"MoreLeavesChange",                  5,   25,  0,   15, true,  false, 1, 1},
        HintCase{"NegativeRefused",                   5,  -40,  0,  -40, false, true,  0, 1},
        HintCase{"BoughtIsFree",                      2,    0,  1,    0, true,  false, 1, 1},
        HintCase{"BoughtIsFreeWithMoney",             2,   50,  1,   50, true,  false, 1, 1},
        HintCase{"OtherFlagOnlyClicks",               2,   10,  7,   10, false, false, 7, 1},
        HintCase{"FirstLevelFreeAtZero",              1,    0,  0,    0, true,  false, 1, 1},
        HintCase{"FirstLevelFreeWithMoney",           1,   25,  0,   25, true,  false, 1, 1},
        HintCase{"FirstLevelRefusedBelowZero",        1,   -1,  0,   -1, false, true,  0, 1},
        HintCase{"StageTwoFirstLevelCosts",          41,   10,  0,    0, true,  false, 1, 1},
        HintCase{"StageTwoFirstLevelRefusedAtNine",  41,    9,  0,    9, false, true,  0, 1},
        HintCase{"StageTwoFirstLevelRefusedAtZero",  41,    0,  0,    0, false, true,  0, 1},
        HintCase{"NoHintLevelDoesNothing",           78,  100,  0,  100, false, false, 0, std::nullopt}),
    [](const auto& tp) { return std::string(tp.param.name); });
// clang-format on

class HintRestartTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

// A bought hint is remembered by the store, through a clean quit and through a kill after the
// buying frame ended.
TEST_P(HintRestartTest, BoughtHintIsFreeInTheNextRun) {
  store().setInt(keys::Score, 10);
  open(5);
  press("prompt1");
  frame();
  ASSERT_EQ(key(keys::Score), 0);
  if (GetParam()) {
    restart();
  } else {
    kill();
  }

  store().setInt(keys::Score, 10);
  open(5);
  EXPECT_EQ(lvl().hintFlag, 1);
  press("prompt1");
  frame();
  EXPECT_TRUE(shown(lvl().prompt));
  EXPECT_FALSE(shown(lvl().X));
  EXPECT_EQ(key(keys::Score), 10);
}

INSTANTIATE_TEST_SUITE_P(Ends, HintRestartTest, ::testing::Bool(),
                         [](const auto& tp) { return tp.param ? "Quit" : "Kill"; });

TEST_F(LevelTest, StageTwoHintUsesItsGlobalNumber) {
  store().setInt(keys::Score, 10);
  open(41);
  press("prompt1");
  frame();
  EXPECT_EQ(key("Promp41"), 1);
  EXPECT_FALSE(store().has("Promp1"));
  EXPECT_EQ(key(keys::Score), 0);
}

TEST_F(LevelTest, OpenLevelWritesItsHintFlagBackEveryFrame) {
  store().setInt(keys::Score, 10);
  open(5);
  press("prompt1");
  frame();
  // Another writer's value lasts only until the owner's next frame.
  store().setInt("Promp5", 0);
  frame();
  EXPECT_EQ(key("Promp5"), 1);

  // A hidden level is not called, so the key keeps what was written last.
  lvl().gameObject().setActive(false);
  store().setInt("Promp5", 0);
  frames(3);
  EXPECT_EQ(key("Promp5"), 0);
}

TEST_F(LevelTest, NoHintLevelsStillCacheAndWriteBackTheirKey) {
  store().setInt("Promp79", 4);
  open(79);
  EXPECT_EQ(lvl().hintFlag, 4);
  lvl().hintFlag = 0;
  frame();
  EXPECT_EQ(key("Promp79"), 0);
}

TEST_F(LevelTest, CloseButtonsHideTheirPanelsWithAClick) {
  store().setInt(keys::Score, 10);
  open(1);
  press("prompt1");
  ASSERT_TRUE(shown(lvl().prompt));
  press("BT1");
  EXPECT_FALSE(shown(lvl().prompt));
  lvl().T2.setActive(true);
  press("BT2");
  EXPECT_FALSE(shown(lvl().T2));
  EXPECT_EQ(clicks(), 3);
}

}  // namespace
}  // namespace pz::test
