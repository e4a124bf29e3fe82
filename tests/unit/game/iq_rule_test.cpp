// The IQ rule on completion: +1 while the IQ is below the level's global number, else
// nothing but the "Complete" line.
#include <ostream>

#include "game/core/keys.h"
#include "tests/unit/game/level_fixture.h"

namespace pz::test {
namespace {

struct IqCase {
  int level;
  int iq;
  int iqAfter;
};

void PrintTo(const IqCase& c, std::ostream* os) {
  *os << "level " << c.level << " IQ " << c.iq;
}

class IqRuleTest : public LevelTest, public ::testing::WithParamInterface<IqCase> {};

TEST_P(IqRuleTest, RightAnswer) {
  const IqCase& c = GetParam();
  store().setInt(keys::IQ, c.iq);
  open(c.level);
  press("b2");
  wait(3.5);
  ASSERT_TRUE(shown(lvl().panel));
  EXPECT_EQ(key(keys::IQ), c.iqAfter);
  EXPECT_EQ(log().countEqual("Complete"), c.iq == c.iqAfter ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Thresholds, IqRuleTest,
    ::testing::Values(
        // Stage 1.
        IqCase{5, 0, 1}, IqCase{5, 4, 5}, IqCase{5, 5, 5}, IqCase{5, 6, 6}, IqCase{5, -3, -2},
        IqCase{1, 0, 1}, IqCase{1, 1, 1}, IqCase{40, 39, 40}, IqCase{40, 40, 40},
        // Stage 2 counts on from 40.
        IqCase{41, 40, 41}, IqCase{41, 41, 41}, IqCase{41, 0, 1}, IqCase{41, 1, 2},
        IqCase{69, 68, 69}, IqCase{69, 69, 69}, IqCase{76, 75, 76}, IqCase{79, 78, 79},
        IqCase{79, 79, 79}),
    [](const auto& tp) {
      int iq = tp.param.iq;
      return "Level" + std::to_string(tp.param.level) + "Iq" +
             (iq < 0 ? "Minus" + std::to_string(-iq) : std::to_string(iq));
    });
// clang-format on

// The rule does not ask which levels came before: each completion below N adds one.
TEST_F(LevelTest, CompletingTheSameLevelTwiceAddsTwice) {
  open(5);
  press("b3");
  wait(1.1);
  ASSERT_EQ(key(keys::IQ), 1);
  // Opened again, as the stage would.
  lvl().panel.setActive(false);
  lvl().root.setActive(true);
  lvl().Number.setActive(true);
  lvl().Boosting.setActive(true);
  press("b3");
  wait(1.1);
  EXPECT_EQ(key(keys::IQ), 2);
  EXPECT_EQ(log().countEqual("Complete"), 0);
}

TEST_F(LevelTest, TextUnderIqReadsAsZero) {
  store().setString(keys::IQ, "clever");
  open(5);
  press("b2");
  wait(1.1);
  EXPECT_EQ(key(keys::IQ), 1);
  EXPECT_EQ(store().getString(keys::IQ), "");  // now an integer
}

}  // namespace
}  // namespace pz::test
