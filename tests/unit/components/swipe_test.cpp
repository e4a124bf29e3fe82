// Touchswipe: a fixed 0.9 along the object's own x axis, and a click, for every frame in
// which the first finger moves sideways; how far it moved does not matter.
#include <cmath>

#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct SwipeCase {
  std::string name;
  float rotation;                        // degrees, of the pushed object
  std::vector<std::vector<Vec2>> moves;  // per frame: how each finger moves
  Vec2 displacement;                     // of the object, in world units
  int clicks;
};

class SwipeTest : public ComponentTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, PushesPerMovingFrame) {
  const SwipeCase& c = GetParam();
  load(R"({"id": "car", "name": "Car", "rot": )" + std::to_string(c.rotation) +
       R"(, "components": [{"class": "Touchswipe"}]})");
  Vec3 start = obj("Car").worldPosition();
  size_t n = c.moves.front().size();
  std::vector<Vec2> at;
  for (size_t i = 0; i < n; ++i) at.push_back({200.f + 150.f * float(i), 900});
  fingers(at);
  frame();  // fingers come down: no movement yet
  for (const auto& move : c.moves) {
    for (size_t i = 0; i < n; ++i) at[i] = at[i] + move[i];
    fingers(at);
    frame();
  }
  fingers({});
  frame();
  Vec3 moved = obj("Car").worldPosition() - start;
  EXPECT_NEAR(moved.x, c.displacement.x, 1e-4);
  EXPECT_NEAR(moved.y, c.displacement.y, 1e-4);
  EXPECT_EQ(clicks(), c.clicks);
}

const std::vector<Vec2> kRight{{40, 0}}, kLeft{{-3, 0}}, kTiny{{0.25f, 0}}, kStill{{0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeTest,
    ::testing::Values(
        SwipeCase{
            "SixFramesRight", 0, {kRight, kRight, kRight, kRight, kRight, kRight}, {5.4f, 0}, 6},
        SwipeCase{"DistanceDoesNotMatter", 0, {kTiny, kRight, {{300, 0}}}, {2.7f, 0}, 3},
        SwipeCase{"Left", 0, {kLeft, kLeft}, {-1.8f, 0}, 2},
        SwipeCase{"BackAndForth", 0, {kRight, kLeft, kLeft}, {-0.9f, 0}, 3},
        SwipeCase{"DiagonalCountsItsSideways", 0, {{{20, -30}}}, {0.9f, 0}, 1},
        SwipeCase{"VerticalAloneDoesNothing", 0, {{{0, 50}}, {{0, -50}}}, {0, 0}, 0},
        SwipeCase{"RestingFingerDoesNothing", 0, {kStill, kStill, kStill}, {0, 0}, 0},
        // Only the first finger counts.
        SwipeCase{"SecondFingerIgnored", 0, {{{0, 10}, {40, 0}}, {{0, 0}, {40, 0}}}, {0, 0}, 0},
        SwipeCase{"FirstOfTwoCounts", 0, {{{40, 0}, {-40, 0}}}, {0.9f, 0}, 1},
        // Along the object's own axis: turned a quarter, it moves up.
        SwipeCase{"TurnedObjectMovesAlongItsAxis", 90, {kRight, kRight}, {0, 1.8f}, 2}),
    caseName<SwipeCase>);

}  // namespace
}  // namespace pz::test
