// The stand-ins for moving the phone and for a second hand: the readings the levels' own
// thresholds see, how long a gesture lasts, and fingers that touch without pointing.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/input.h"
#include "engine/core/motion.h"
#include "platform/desktop_keys.h"

namespace pz::test {
namespace {

// Every condition a level or component acts on, and the gesture meant to meet it: the
// shake triggers (x > 4, y > 5, x < -1, z > 2.5, x > 2), the tilt drivers (x, y), and
// turned over (y > 0). Shakes alternate, so "some frame of the first two" is enough.
struct Pattern {
  const char* what;
  Gesture gesture;
  bool (*met)(Vec3);
};

const Pattern kPatterns[] = {
    {"shake across, x > 4", Gesture::Shake, [](Vec3 a) { return a.x > 4; }},
    {"shake along, y > 5", Gesture::Shake, [](Vec3 a) { return a.y > 5; }},
    {"shake leftwards, x < -1", Gesture::Shake, [](Vec3 a) { return a.x < -1; }},
    {"sharp left, x < -1", Gesture::FlickLeft, [](Vec3 a) { return a.x < -1; }},
    {"flick right, x > 2", Gesture::FlickRight, [](Vec3 a) { return a.x > 2; }},
    {"jolt, z > 2.5", Gesture::Jolt, [](Vec3 a) { return a.z > 2.5f; }},
    {"upside down, y > 0", Gesture::TurnOver, [](Vec3 a) { return a.y > 0; }},
    {"tilt left rolls left", Gesture::TiltLeft, [](Vec3 a) { return a.x < 0 && a.x > -1; }},
    {"tilt right rolls right", Gesture::TiltRight, [](Vec3 a) { return a.x > 0 && a.x < 2; }},
    {"tilt forward", Gesture::TiltForward, [](Vec3 a) { return a.y > -1 && a.y < 0; }},
    {"tilt back", Gesture::TiltBack, [](Vec3 a) { return a.y < -1; }},
};

TEST(MotionStandIn, EveryPatternALevelReadsHasAGestureThatMeetsIt) {
  for (const Pattern& p : kPatterns) {
    MotionStandIn m;
    m.pulse(p.gesture);
    Vec3 first = m.reading();
    m.advance(1.f / 60);
    Vec3 second = m.reading();
    EXPECT_TRUE(p.met(first) || p.met(second)) << p.what;
  }
}

TEST(MotionStandIn, GesturesMeetNoThresholdTheyAreNotMeantFor) {
  // A gentle tilt stops at level 22's bump (x < -1) and pours no water (x > 2).
  for (Gesture g : {Gesture::TiltLeft, Gesture::TiltRight, Gesture::TiltForward, Gesture::TiltBack,
                    Gesture::TurnOver, Gesture::Jolt}) {
    MotionStandIn m;
    m.latch(g, true);
    Vec3 a = m.reading();
    EXPECT_TRUE(a.x >= -1 && a.x <= 2 && a.y <= 5 && a.x <= 4) << int(g);
  }
  MotionStandIn m;
  m.pulse(Gesture::FlickRight);
  EXPECT_LE(m.reading().x, 4) << "a flick is no shake";
  EXPECT_EQ(MotionStandIn().reading(), (Vec3{0, -1, 0}));
}

TEST(MotionStandIn, HeldPulsedAndLatchedGesturesLastAsLongAsTheySay) {
  const float dt = 1.f / 60;
  MotionStandIn m;
  // A key tapped for one frame still moves for the shortest time, then stops.
  m.hold(Gesture::Jolt, true);
  m.advance(dt);
  m.hold(Gesture::Jolt, false);
  int frames = 1;
  while (m.moving(Gesture::Jolt)) {
    m.advance(dt);
    ++frames;
  }
  EXPECT_NEAR(frames * dt, MotionStandIn::kShortest, dt);

  // Held, it goes on past that.
  m.hold(Gesture::Shake, true);
  for (int i = 0; i < 120; ++i) m.advance(dt);
  EXPECT_TRUE(m.moving(Gesture::Shake));
  m.hold(Gesture::Shake, false);
  m.advance(dt);
  EXPECT_FALSE(m.anyMoving());

  // A pad tap moves for the gesture's own time.
  m.pulse(Gesture::Shake);
  for (int i = 0; i < int(MotionStandIn::pulseSeconds(Gesture::Shake) / dt) - 1; ++i) m.advance(dt);
  EXPECT_TRUE(m.moving(Gesture::Shake));
  m.advance(dt);
  m.advance(dt);
  EXPECT_FALSE(m.moving(Gesture::Shake));

  // Toggles stay until switched off; a tilt to the other side replaces the first.
  m.latch(Gesture::TiltLeft, true);
  for (int i = 0; i < 600; ++i) m.advance(dt);
  EXPECT_TRUE(m.latched(Gesture::TiltLeft));
  m.latch(Gesture::TiltRight, true);
  EXPECT_FALSE(m.latched(Gesture::TiltLeft));
  EXPECT_GT(m.reading().x, 0);
  m.latch(Gesture::TurnOver, true);
  EXPECT_TRUE(m.latched(Gesture::TiltRight)) << "turning over keeps the tilt";
  EXPECT_EQ(m.reading(), (Vec3{MotionStandIn::kTilt, 1, 0}));
}

TEST(InputStandIn, AGestureReplacesTheDeviceAndGivesItBackWhenItStops) {
  Input in;
  in.setDeviceAcceleration({0.2f, -1, 0});
  in.beginFrame(1.f / 60);
  EXPECT_EQ(in.acceleration, (Vec3{0.2f, -1, 0}));

  in.motion.hold(Gesture::FlickRight, true);
  in.beginFrame(1.f / 60);
  EXPECT_EQ(in.acceleration.x, MotionStandIn::kFlick);
  // The device's readings go on arriving, and wait.
  in.setDeviceAcceleration({-0.3f, -1, 0});
  EXPECT_EQ(in.acceleration.x, MotionStandIn::kFlick);
  in.motion.hold(Gesture::FlickRight, false);
  for (int i = 0; i < 30; ++i) in.beginFrame(1.f / 60);
  EXPECT_EQ(in.acceleration, (Vec3{-0.3f, -1, 0}));

  // With no gesture ever, whatever was written stays (tests and sensors write it directly).
  Input plain;
  plain.acceleration = {5, 6, 0};
  plain.beginFrame(1.f / 60);
  EXPECT_EQ(plain.acceleration, (Vec3{5, 6, 0}));
}

TEST(InputStandIn, ARestingFingerTouchesButNeverPoints) {
  Input in;
  in.restFinger(true, {600, 1000});
  in.setFingers({});
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_FALSE(in.pointerPressedThisFrame());
  in.endFrame();

  // A tap is then a two-finger touch, and the real finger is the pointer.
  in.setFingers({{100, 200}});
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_TRUE(in.pointerPressedThisFrame());
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
  EXPECT_EQ(in.touches()[1].position, (Vec2{600, 1000}));
  // Taken away while that finger is down, it is gone in the same frame.
  in.restFinger(false);
  EXPECT_EQ(in.touchCount(), 1);
  in.endFrame();
  in.setFingers({});
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputStandIn, APinchMovesTwoFingersApartThenLiftsThem) {
  Input in;
  in.restFinger(true, {600, 1000});
  in.setFingers({});
  in.endFrame();
  in.standInPinch({360, 640}, 40, 8);
  EXPECT_EQ(in.touchCount(), 0) << "the resting finger makes way at once";
  float spread = 0;
  int frames = 0;
  for (; frames < 20; ++frames) {
    in.setFingers({});
    if (in.touchCount() == 0) break;
    ASSERT_EQ(in.touchCount(), 2);
    const Touch& a = in.touches()[0];
    const Touch& b = in.touches()[1];
    float before = ((a.position - a.delta) - (b.position - b.delta)).length();
    spread += (a.position - b.position).length() - before;
    EXPECT_FALSE(in.pointerHeld());
    in.endFrame();
  }
  EXPECT_NEAR(spread, 40, 0.01);
  EXPECT_EQ(frames, 9) << "placed, then eight frames of movement";
  // Afterwards the resting finger is back.
  in.setFingers({});
  EXPECT_EQ(in.touchCount(), 1);

  // Closing, and a second pinch that carries on from the first.
  Input close;
  close.standInPinch({360, 640}, -30, 5);
  close.setFingers({});
  EXPECT_NEAR((close.touches()[0].position - close.touches()[1].position).length(),
              Input::kPinchStartGap + 30, 0.01);
  close.standInPinch({360, 640}, -30, 5);
  for (int i = 0; i < 10; ++i) close.setFingers({});
  EXPECT_NEAR((close.touches()[0].position - close.touches()[1].position).length(),
              Input::kPinchStartGap - 30, 0.01);
}

TEST(InputStandIn, CtrlOrShiftMirrorsTheOneFingerIntoAPinch) {
  Input in;
  const DesktopKey& ctrl = *desktopKeyNamed("ctrl");
  const DesktopKey& shift = *desktopKeyNamed("shift");
  pressDesktopKey(in, ctrl, true);
  in.setFingers({});
  EXPECT_EQ(in.touchCount(), 0) << "no finger, nothing to mirror";
  in.setFingers({{300, 600}});
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.pointerPosition(), (Vec2{300, 600}));
  in.endFrame();
  in.setFingers({{340, 600}});
  EXPECT_EQ(in.touches()[1].position, (Vec2{260, 600}));
  EXPECT_EQ(in.touches()[1].delta, (Vec2{-40, 0}));
  // Both held, one let go: still mirrored; both let go: one finger.
  pressDesktopKey(in, shift, true);
  pressDesktopKey(in, ctrl, false);
  in.setFingers({{350, 600}});
  EXPECT_EQ(in.touchCount(), 2);
  pressDesktopKey(in, shift, false);
  in.setFingers({{350, 600}});
  EXPECT_EQ(in.touchCount(), 1);
  // Two real fingers are not mirrored again.
  pressDesktopKey(in, ctrl, true);
  in.setFingers({{100, 100}, {200, 200}});
  EXPECT_EQ(in.touchCount(), 2);
}

TEST(DesktopKeys, EveryGestureHasOneKeyAndEveryKeyOneName) {
  std::set<int> gestures;
  std::set<std::string_view> names;
  std::set<int> codes;
  for (const DesktopKey& k : desktopKeys()) {
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    EXPECT_TRUE(codes.insert(int(k.code)).second) << k.name;
    EXPECT_EQ(desktopKeyNamed(k.name), &k);
    EXPECT_EQ(desktopKeyAt(k.code), &k);
    if (k.does == DesktopKey::Does::Gesture) {
      EXPECT_TRUE(gestures.insert(int(k.gesture)).second) << k.name;
    }
  }
  EXPECT_EQ(int(gestures.size()), kGestureCount);
  EXPECT_EQ(desktopKeyNamed("enter"), nullptr);
}

TEST(DesktopKeys, KeysMoveThePhoneDriveTheAxesAndPressSpace) {
  Input in;
  pressDesktopKey(in, *desktopKeyNamed("r"), true);
  pressDesktopKey(in, *desktopKeyNamed("a"), true);
  in.beginFrame(1.f / 60);
  EXPECT_EQ(in.acceleration, (Vec3{-MotionStandIn::kTilt, 1, 0}));
  pressDesktopKey(in, *desktopKeyNamed("r"), false);
  pressDesktopKey(in, *desktopKeyNamed("a"), false);

  pressDesktopKey(in, *desktopKeyNamed("left"), true);
  pressDesktopKey(in, *desktopKeyNamed("right"), true);
  EXPECT_EQ(in.horizontal, 0) << "both arrows cancel";
  pressDesktopKey(in, *desktopKeyNamed("left"), false);
  EXPECT_EQ(in.horizontal, 1);
  pressDesktopKey(in, *desktopKeyNamed("right"), false);
  pressDesktopKey(in, *desktopKeyNamed("up"), true);
  EXPECT_EQ(in.vertical, 1);
  pressDesktopKey(in, *desktopKeyNamed("up"), false);
  EXPECT_EQ(in.horizontal, 0);
  EXPECT_EQ(in.vertical, 0);

  pressDesktopKey(in, *desktopKeyNamed("space"), true);
  EXPECT_TRUE(in.keyDown("space"));
  pressDesktopKey(in, *desktopKeyNamed("space"), false);
  EXPECT_FALSE(in.key("space"));
}

}  // namespace
}  // namespace pz::test
