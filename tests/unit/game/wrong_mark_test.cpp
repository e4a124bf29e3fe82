// The wrong mark: shown at once, hidden by a routine on the level's beat, free of charge.
#include <cmath>
#include <ostream>

#include "game/core/keys.h"
#include "tests/unit/game/level_fixture.h"

namespace pz::test {
namespace {

struct WrongCase {
  int level;
  double delay;
  bool once;
};

void PrintTo(const WrongCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class WrongMarkTest : public LevelTest, public ::testing::WithParamInterface<WrongCase> {
 protected:
  int beat() const { return int(std::lround(GetParam().delay * 60)); }
};

TEST_P(WrongMarkTest, HidesOnTheLevelsBeat) {
  const WrongCase& c = GetParam();
  store().setInt(keys::Score, 10);
  store().setInt(keys::IQ, 3);
  open(c.level);
  press("b1");
  EXPECT_TRUE(shown(lvl().X));
  EXPECT_EQ(routines(), 1);

  frames(beat() - 2);
  EXPECT_TRUE(shown(lvl().X)) << "hidden early";
  frames(4);
  EXPECT_FALSE(shown(lvl().X)) << "still shown after the delay";
  EXPECT_EQ(routines(), c.once ? 0 : 1);

  // A mark shown again without a new answer: the repeating routine hides it on its next beat,
  // the single one is gone.
  lvl().X.setActive(true);
  frames(beat() + 2);
  EXPECT_EQ(shown(lvl().X), c.once);

  EXPECT_EQ(key(keys::Score), 10);
  EXPECT_EQ(key(keys::IQ), 3);
  EXPECT_EQ(clicks(), 0);  // plain answers make no click
}

INSTANTIATE_TEST_SUITE_P(Delays, WrongMarkTest,
                         ::testing::Values(WrongCase{1, 1.0, true}, WrongCase{41, 0.5, true},
                                           WrongCase{5, 1.0, false}, WrongCase{42, 0.5, false},
                                           WrongCase{49, 0.1, false}, WrongCase{53, 0.4, false},
                                           WrongCase{78, 1.0, false}, WrongCase{80, 0.5, false}),
                         [](const auto& tp) { return "Level" + std::to_string(tp.param.level); });

// Every wrong answer starts one more routine, so a fresh mark can go sooner than the delay.
TEST_F(LevelTest, SecondMarkIsHiddenByTheFirstRoutine) {
  open(5);
  press("b1");
  frames(30);
  press("b1");
  EXPECT_EQ(routines(), 2);
  frames(27);
  EXPECT_TRUE(shown(lvl().X));
  frames(6);  // about 0.5 s after it was shown, by the first routine's beat
  EXPECT_FALSE(shown(lvl().X));
  EXPECT_EQ(routines(), 2);
}

TEST_F(LevelTest, FirstLevelRoutineEndsAfterHidingTheMark) {
  open(1);
  press("b1");
  frames(57);
  EXPECT_TRUE(shown(lvl().X));
  EXPECT_EQ(routines(), 1);
  frames(6);
  EXPECT_FALSE(shown(lvl().X));
  EXPECT_EQ(routines(), 0);
}

// Waits count game time: at a tenth of the speed the beat takes ten times as long.
TEST_F(LevelTest, SlowGameTimeStretchesTheBeat) {
  open(5);
  engine().time().timeScale = 0.1f;
  press("b1");
  wait(9.8);
  EXPECT_TRUE(shown(lvl().X));
  wait(0.4);
  EXPECT_FALSE(shown(lvl().X));
}

}  // namespace
}  // namespace pz::test
