// jump: one impulse of `force` straight up on the frame the space key goes down.
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct JumpCase {
  std::string name;
  std::string cls;
  std::string force;            // "" keeps the default of 6
  std::vector<int> pressesFor;  // frames the key is held, per press
  float velocity;               // upward, of a 1 kg body without gravity
};

class JumpTest : public ComponentTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, OneImpulsePerPress) {
  const JumpCase& c = GetParam();
  load(R"({"id": "frog", "name": "Frog", "components": [
             {"class": "Body", "type": "dynamic", "size": [1, 1], "density": 1, "gravityScale": 0},
             {"class": ")" +
       c.cls + "\"" + (c.force.empty() ? "" : ", \"force\": " + c.force) + "}]}");
  for (int held : c.pressesFor) {
    input().setKey("space", true);
    frames(held);
    input().setKey("space", false);
    frames(2);
  }
  steps(1);
  Vec3 v = comp<Body>("Frog", "Body")->velocity;
  EXPECT_NEAR(v.y, c.velocity, 1e-4);
  EXPECT_NEAR(v.x, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Presses, JumpTest,
                         ::testing::Values(JumpCase{"None", "jump", "", {}, 0},
                                           JumpCase{"Tap", "jump", "", {1}, 6},
                                           JumpCase{"HeldLong", "jump", "", {90}, 6},
                                           JumpCase{"TwoPresses", "S2jump", "", {1, 40}, 12},
                                           JumpCase{"SceneForce", "S2jump", "2.5", {3}, 2.5f}),
                         caseName<JumpCase>);

}  // namespace
}  // namespace pz::test
