// The motion pad: offered by the player's setting or by a device without motion, shown only
// while a level that reads motion is, and letting go of what it held when it hides.
#include "engine/core/input.h"
#include "game/components/motion_pad.h"
#include "game/core/keys.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

class MotionPadTest : public ComponentTest {
 protected:
  // The egg's transformAcc1 reads tilt and nothing here reads a pinch, so a pad that is offered
  // shows Left but leaves Zoom hidden. Both keys start inactive, so a visible one was shown by the
  // pad.
  void loadPad() {
    load(R"({"id": "egg", "name": "Egg", "components": [
              {"class": "Body", "type": "dynamic", "gravityScale": 0, "shape": "circle", "radius": 0.3},
              {"class": "transformAcc1"}]},
            {"id": "pad", "name": "Pad", "pos": [0, -3.37], "components": [{"class": "MotionPad"}], "children": [
              {"id": "left", "name": "Left", "active": false, "components": [
                {"class": "Panel", "size": [0.5, 0.5], "raycast": true}, {"class": "PadKey", "job": "tiltLeft"}]},
              {"id": "zoom", "name": "Zoom", "active": false, "components": [
                {"class": "Panel", "size": [0.5, 0.5], "raycast": true}, {"class": "PadKey", "job": "zoomIn"}]}]})");
  }
  // Press and release each get their own frame. The finger is aimed at the key itself, so a frame
  // must have shown the key before this is called.
  void tap(const std::string& name) {
    fingers({screenOf(obj(name))});
    frame();
    fingers({});
    frame();
  }
};

TEST_F(MotionPadTest, OfferedByTheSettingOrByADeviceWithoutMotion) {
  loadPad();
  frame();
  EXPECT_FALSE(obj("Left").visible()) << "off by default";

  input().motionAvailable = false;
  frame();
  EXPECT_TRUE(obj("Left").visible()) << "a browser that refuses motion";
  EXPECT_FALSE(obj("Zoom").visible()) << "no level here reads a pinch";
  EXPECT_EQ(store().getInt(keys::NoMotion), 0) << "the platform does not change the player's choice";

  // Motion is available again before the next frame, so from here the player's choice alone has to
  // keep Left shown.
  input().motionAvailable = true;
  chooseMotionFree(store(), true);
  frame();
  EXPECT_TRUE(obj("Left").visible());
  EXPECT_TRUE(playsWithoutMotion(store(), input()));
}

TEST_F(MotionPadTest, AKeyFeedsTheLevelAndTheHiddenPadLetsGo) {
  chooseMotionFree(store(), true);
  loadPad();
  frame();
  // Sets the device's own reading, which the last check expects back once the pad has let go.
  input().setDeviceAcceleration({0, -1, 0});
  tap("Left");
  frames(10);
  // The finger lifted ten frames ago, so the tilt outlasts the tap that set it.
  EXPECT_TRUE(input().motion.latched(Gesture::TiltLeft));
  EXPECT_LT(obj("Egg").worldPosition().x, 0) << "rolled left, as a phone tilted left rolls it";

  // The level goes: so do the pad's keys, and the tilt with them.
  obj("Egg").setActive(false);
  frames(2);
  EXPECT_FALSE(obj("Left").visible());
  EXPECT_FALSE(input().motion.anyMoving());
  EXPECT_EQ(input().acceleration, (Vec3{0, -1, 0}));
}

TEST_F(MotionPadTest, LeavingTheSceneLetsGoOfTheTiltAndTheFinger) {
  chooseMotionFree(store(), true);
  loadPad();
  frame();
  tap("Left");
  // Rests a finger directly, without a key, so that the load has two separate things to let go of:
  // this and the latched tilt.
  input().restFinger(true, {100, 100});
  load(R"({"id": "plain", "name": "Plain"})");
  EXPECT_FALSE(input().motion.anyMoving());
  EXPECT_FALSE(input().fingerResting());
}

TEST_F(MotionPadTest, AKeyWithAnUnknownJobDoesNotLoad) {
  std::string error = loadError(R"({"id": "k", "components": [{"class": "PadKey", "job": "wiggle"}]})");
  EXPECT_NE(error.find("unknown job \"wiggle\""), std::string::npos) << error;
}

}  // namespace
}  // namespace pz::test
