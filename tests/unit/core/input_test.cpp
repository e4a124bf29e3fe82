// Fingers to pointer edges and touches, frame by frame.
#include "engine/core/input.h"

#include <gtest/gtest.h>

namespace pz::test {
namespace {

using Phase = Touch::Phase;

// Each simulated frame goes setFingers, checks, endFrame. The pressed and released flags last
// until endFrame, so leaving out that call would carry an edge into the next frame's checks.
TEST(InputTest, PointerPressAndReleaseAreOneFrameEdges) {
  Input in;
  EXPECT_FALSE(in.pointerHeld());

  in.setFingers({{10, 20}});
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_TRUE(in.pointerPressedThisFrame());
  EXPECT_FALSE(in.pointerReleasedThisFrame());
  EXPECT_EQ(in.pointerPosition(), (Vec2{10, 20}));
  in.endFrame();

  in.setFingers({{15, 20}});
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerPressedThisFrame());
  EXPECT_EQ(in.pointerPosition(), (Vec2{15, 20}));
  in.endFrame();

  // An empty list lifts the finger: held drops at once, while the released edge stays up until
  // endFrame.
  in.setFingers({});
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_TRUE(in.pointerReleasedThisFrame());
  EXPECT_FALSE(in.pointerPressedThisFrame());
  // The release still knows where it happened.
  EXPECT_EQ(in.pointerPosition(), (Vec2{15, 20}));
  EXPECT_EQ(in.touchCount(), 0);
  in.endFrame();
  EXPECT_FALSE(in.pointerReleasedThisFrame());

  in.setFingers({});
  EXPECT_FALSE(in.pointerReleasedThisFrame()) << "a second empty frame released again";
}

TEST(InputTest, TapWithinOneFrameGivesBothEdges) {
  Input in;
  // No endFrame comes between the two calls, so the press must survive the release that follows
  // it. A reader can therefore see a press while held is already false.
  in.setFingers({{5, 5}});
  in.setFingers({});
  EXPECT_TRUE(in.pointerPressedThisFrame());
  EXPECT_TRUE(in.pointerReleasedThisFrame());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{5, 5}));
}

TEST(InputTest, TouchesCarryMovementSinceLastFrameAndPhases) {
  Input in;
  in.setFingers({{100, 100}});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, Phase::Began);
  // A new finger has no earlier position, so its delta is zero and not a jump of (100, 100) from
  // the origin.
  EXPECT_EQ(in.touches()[0].delta, (Vec2{}));
  in.endFrame();

  in.setFingers({{110, 95}});
  EXPECT_EQ(in.touches()[0].phase, Phase::Moved);
  EXPECT_EQ(in.touches()[0].delta, (Vec2{10, -5}));
  EXPECT_EQ(in.touches()[0].position, (Vec2{110, 95}));
  in.endFrame();

  // A frame without news: the finger rests where it was.
  ASSERT_EQ(in.touchCount(), 1);
  // No setFingers call came after endFrame, so endFrame itself has to reset the phase and delta.
  // Otherwise the old (10, -5) would count again.
  EXPECT_EQ(in.touches()[0].phase, Phase::Stationary);
  EXPECT_EQ(in.touches()[0].delta, (Vec2{}));
  EXPECT_EQ(in.touches()[0].position, (Vec2{110, 95}));
  EXPECT_TRUE(in.pointerHeld());

  in.setFingers({{110, 95}});
  EXPECT_EQ(in.touches()[0].phase, Phase::Stationary);
  EXPECT_EQ(in.touches()[0].delta, (Vec2{}));
  in.endFrame();

  // 120 - 110 gives 10, measured from the position held at the last endFrame.
  in.setFingers({{120, 95}});
  EXPECT_EQ(in.touches()[0].delta, (Vec2{10, 0})) << "delta counts from the last frame";
}

TEST(InputTest, SecondFingerJoinsAndLeavesWithoutPointerEdges) {
  Input in;
  in.setFingers({{0, 0}});
  in.endFrame();

  // The list holds every finger that is down, so the resting first one is passed again.
  in.setFingers({{0, 0}, {50, 60}});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_FALSE(in.pointerPressedThisFrame());
  EXPECT_EQ(in.touches()[0].phase, Phase::Stationary);
  EXPECT_EQ(in.touches()[1].phase, Phase::Began);
  EXPECT_EQ(in.touches()[1].delta, (Vec2{}));
  EXPECT_EQ(in.touches()[1].id, 1);
  EXPECT_EQ(in.pointerPosition(), (Vec2{0, 0})) << "the pointer is the first finger";
  in.endFrame();

  // Each finger is compared with its own last position: -5 - 0 = -5 and 55 - 50 = 5.
  in.setFingers({{-5, 0}, {55, 60}});
  EXPECT_EQ(in.touches()[0].delta, (Vec2{-5, 0}));
  EXPECT_EQ(in.touches()[1].delta, (Vec2{5, 0}));
  EXPECT_EQ(in.touches()[1].phase, Phase::Moved);
  in.endFrame();

  // Only the second finger is gone; the first still holds the pointer, so there is no release.
  in.setFingers({{-5, 0}});
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerReleasedThisFrame());
}

TEST(InputTest, KeysAndAxes) {
  Input in;
  in.setKey("space", true);
  EXPECT_TRUE(in.key("space"));
  EXPECT_TRUE(in.keyDown("space"));
  in.endFrame();
  // keyDown marks the change from up to down, not the setKey call, so a repeat must not raise it
  // again.
  in.setKey("space", true);  // held, repeated by the system
  EXPECT_TRUE(in.key("space"));
  EXPECT_FALSE(in.keyDown("space"));
  in.setKey("space", false);
  EXPECT_FALSE(in.key("space"));

  in.horizontal = -1;
  in.vertical = 0.5f;
  EXPECT_EQ(in.axis("Horizontal"), -1);
  EXPECT_EQ(in.axis("Vertical"), 0.5f);
  // An unknown axis name reads as 0.
  EXPECT_EQ(in.axis("Sideways"), 0);
  // Nothing here sets the acceleration, so this is the value a new Input starts with.
  EXPECT_EQ(in.acceleration, (Vec3{0, -1, 0}));
}

}  // namespace
}  // namespace pz::test
