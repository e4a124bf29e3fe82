// moveInObjects: each frame covers clamp(frame time / 2, 0, 1) of the remaining way to the
// target, so the glide slows down, never overshoots and keeps up with a moving target.
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct GlideCase {
  std::string name;
  std::string cls;
  float dt;        // frame time
  float fraction;  // of the remaining way covered per frame
};

class GlideTest : public ComponentTest, public ::testing::WithParamInterface<GlideCase> {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "target", "name": "Target", "pos": [2, 3, 1]},
            {"id": "bee", "name": "Bee", "pos": [-2, -1, 0], "components": [
               {"class": ")" +
         GetParam().cls + R"(", "Target": "#target"}]})");
  }
  Vec3 bee() { return obj("Bee").worldPosition(); }
  Vec3 target() { return obj("Target").worldPosition(); }
};

TEST_P(GlideTest, CoversItsShareAndNeverOvershoots) {
  const GlideCase& c = GetParam();
  float before = (target() - bee()).length();
  for (int i = 0; i < 40; ++i) {
    Vec3 was = bee();
    frame(c.dt);
    float now = (target() - bee()).length();
    EXPECT_NEAR(now, before * (1 - c.fraction), 1e-4f * (1 + before)) << "frame " << i;
    EXPECT_LE(now, before + 1e-6f) << "moved away from the target";
    // Straight along the line to the target, all three coordinates.
    Vec3 step = bee() - was, way = target() - was;
    if (way.length() > 1e-3f) {
      EXPECT_NEAR(step.x * way.y, step.y * way.x, 1e-4f);
      EXPECT_NEAR(step.z * way.x, step.x * way.z, 1e-4f);
    }
    before = now;
  }
}

TEST_P(GlideTest, FollowsAMovingTarget) {
  const GlideCase& c = GetParam();
  frames(20, c.dt);
  obj("Target").setWorldPosition({-1, -4, 0});
  float before = (target() - bee()).length();
  frames(20, c.dt);
  float after = (target() - bee()).length();
  EXPECT_LT(after, before * 0.999f + 1e-5f);
  EXPECT_NEAR(after, before * std::pow(1 - c.fraction, 20.f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GlideTest,
    ::testing::Values(GlideCase{"SixtyFps", "moveInObjects", 1.f / 60, 1.f / 120},
                      GlideCase{"ThirtyFps", "moveInObjects1", 1.f / 30, 1.f / 60},
                      GlideCase{"HalfSecond", "S2moveInObjects", 0.5f, 0.25f},
                      // A stall of three seconds lands on the target, no further.
                      GlideCase{"LongStallClamps", "moveInObjects", 3.f, 1.f}),
    caseName<GlideCase>);

TEST_F(ComponentTest, GlideWithoutTargetWarnsAndStays) {
  load(
      R"({"id": "bee", "name": "Bee", "pos": [1, 1], "components": [{"class": "moveInObjects"}]})");
  frames(10);
  EXPECT_EQ(obj("Bee").worldPosition(), (Vec3{1, 1, 0}));
  EXPECT_EQ(log().countContaining("has no Target"), 1);
}

}  // namespace
}  // namespace pz::test
