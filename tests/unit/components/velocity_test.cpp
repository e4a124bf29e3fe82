// Tilt and axis drivers: every physics step the body's velocity is replaced by input × speed.
#include "game/components/velocity_driver.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

// Records the velocity a body starts each physics step with: it runs after the driver (it
// is added later) and before the physics world steps.
class VelocityProbe : public Component {
  PZ_COMPONENT(VelocityProbe)
 public:
  void fixedUpdate() override {
    if (auto* b = gameObject().component<Body>()) seen.push_back(b->velocity);
  }
  std::vector<Vec3> seen;
};

const bool probeRegistered = [] {
  ClassBuilder<VelocityProbe>("VelocityProbe").base<Component>().add();
  return true;
}();

struct DriveCase {
  std::string name;
  std::string cls;
  std::string speed;  // "" keeps the class's default
  Vec3 accel;
  Vec2 axes;
  Vec3 velocity;  // what each step starts with
};

class DriveTest : public ComponentTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveTest, SetsVelocityEveryStep) {
  const DriveCase& c = GetParam();
  load(R"({"id": "body", "name": "Body", "components": [
             {"class": "Body", "type": "dynamic", "shape": "circle", "radius": 0.3},
             {"class": ")" +
       c.cls + "\"" + (c.speed.empty() ? "" : ", \"speed\": " + c.speed) +
       R"(}, {"class": "VelocityProbe"}]})");
  input().acceleration = c.accel;
  input().horizontal = c.axes.x;
  input().vertical = c.axes.y;
  auto* probe = comp<VelocityProbe>("Body", "VelocityProbe");
  probe->seen.clear();
  steps(50);
  ASSERT_EQ(probe->seen.size(), 50u);
  for (Vec3 v : probe->seen) {
    EXPECT_NEAR(v.x, c.velocity.x, 1e-6);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-6);
  }
  // Gravity acts within one step only: the body never gathers speed.
  Vec3 after = comp<Body>("Body", "Body")->velocity;
  EXPECT_NEAR(after.y, c.velocity.y - 9.81f * kStep, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, DriveTest,
    ::testing::Values(
        DriveCase{"AccAtRest", "transformAcc", "", {0, -1, 0}, {}, {0, -0.5f, 0}},
        DriveCase{"Acc2AtRest", "transformAcc2", "", {0, -1, 0}, {}, {0, -0.1f, 0}},
        DriveCase{"S2AccTilted", "S2transformAcc", "", {0.4f, -0.8f, 0.2f}, {}, {0.2f, -0.4f, 0}},
        // transformAcc1 ignores y: upright, it still starts every step at vertical 0.
        DriveCase{"Acc1Upright", "transformAcc1", "", {0, -1, 0}, {}, {0, 0, 0}},
        DriveCase{"S2Acc1Tilted", "S2transformAcc1", "", {0.6f, -1, 0}, {}, {0.06f, 0, 0}},
        DriveCase{"SceneSpeed", "transformAcc1", "3", {0.5f, -1, 0}, {}, {1.5f, 0, 0}},
        // The axes ignore the phone.
        DriveCase{"ControlAxes", "moveControl", "", {3, 3, 3}, {1, -1}, {0.1f, -0.1f, 0}},
        DriveCase{"S2ControlHalf", "S2moveControl", "2", {0, -1, 0}, {-0.5f, 0.25f}, {-1, 0.5f, 0}},
        DriveCase{"ControlStill", "moveControl", "", {0, -1, 0}, {0, 0}, {0, 0, 0}}),
    caseName<DriveCase>);

TEST_F(ComponentTest, Acc1BodyBarelySinksUpright) {
  // Overwriting the velocity keeps a free body from falling: after two seconds it has sunk
  // one step's worth of gravity per step (g dt² each), where a falling body drops 19.6.
  load(R"({"id": "body", "name": "Body", "components": [
             {"class": "Body", "type": "dynamic", "size": [0.5, 0.5]}, {"class": "transformAcc1"}]})");
  float y0 = obj("Body").worldPosition().y;
  steps(100);
  float sunk = y0 - obj("Body").worldPosition().y;
  EXPECT_NEAR(sunk, 100 * 9.81f * kStep * kStep, 1e-3);
}

TEST_F(ComponentTest, DriverWithoutBodyWarns) {
  load(R"({"id": "lone", "name": "Lone", "components": [{"class": "transformAcc"}]})");
  steps(5);
  EXPECT_EQ(log().countContaining("has no Body"), 1);
}

}  // namespace
}  // namespace pz::test
