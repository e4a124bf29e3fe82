// CameraShake: a jolt of at most shakeAmount that runs down in scaled time and then pins
// the camera to its rest position for good.
#include "game/services/camera_shake.h"

#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

class JoltTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "x", "name": "Nothing"})");
    obj("MainCamera").setPosition(rest_);
  }
  Vec3 camera() { return obj("MainCamera").position(); }
  // Frames until the camera is back at `at` (at most `limit`), checking the offset on the way.
  int framesToRest(Vec3 at, int limit) {
    int n = 0;
    for (; n < limit; ++n) {
      frame();
      float off = (camera() - at).length();
      EXPECT_LE(off, 0.04f + 1e-6f) << "frame " << n;
      if (off == 0) break;
    }
    return n;
  }
  Vec3 rest_{0.5f, -0.25f, -10};
};

TEST_F(JoltTest, ShakesWithinItsAmountAndEndsExactlyAtRest) {
  ASSERT_NE(shakeMainCamera(world()), nullptr);
  int moved = 0, n = 0;
  for (; n < 120 && !(n > 0 && camera() == rest_); ++n) {
    frame();
    float off = (camera() - rest_).length();
    EXPECT_LE(off, 0.04f + 1e-6f);
    if (off > 0) ++moved;
  }
  // 1 / 1.5 of a second: forty frames at 60 a second, give or take the float count-down.
  EXPECT_GE(moved, 38);
  EXPECT_LE(n, 42);
  frames(30);
  EXPECT_EQ(camera(), rest_) << "pinned at rest afterwards";
}

TEST_F(JoltTest, TenTimesAsLongAtATenthOfTheTimeScale) {
  shakeMainCamera(world());
  int normal = framesToRest(rest_, 1000);
  engine_->time().timeScale = 0.1f;
  shakeMainCamera(world());
  int slow = framesToRest(rest_, 5000);
  EXPECT_NEAR(slow, 10 * normal, 12);
}

TEST_F(JoltTest, ASecondJoltRestsWhereTheCameraWasWhenItStarted) {
  shakeMainCamera(world());
  frames(10);
  Vec3 displaced = camera();
  ASSERT_FALSE(displaced == rest_);
  CameraShake* second = shakeMainCamera(world());
  frame();
  EXPECT_EQ(second->originPos, displaced);
  frames(80);
  // Both pin the camera every frame, each to its own rest; the later one writes last.
  EXPECT_EQ(camera(), displaced);
  obj("MainCamera").setPosition({3, 3, -10});
  frame();
  EXPECT_EQ(camera(), displaced);
  std::vector<CameraShake*> shakes;
  for (Component* c : world().componentsOf(obj("MainCamera")))
    if (auto* s = dynamic_cast<CameraShake*>(c)) shakes.push_back(s);
  ASSERT_EQ(shakes.size(), 2u);
  EXPECT_EQ(shakes[0]->originPos, rest_);
  EXPECT_EQ(shakes[0]->shakeDur, 0);
  EXPECT_EQ(shakes[0]->camTransform, obj("MainCamera"));
}

TEST_F(ComponentTest, NoCameraNoJolt) {
  std::string error;
  ASSERT_TRUE(engine_->loadSceneText(R"({"objects": [{"id": "a", "name": "A"}]})", "bare", &error))
      << error;
  EXPECT_EQ(shakeMainCamera(world()), nullptr);
}

}  // namespace
}  // namespace pz::test
