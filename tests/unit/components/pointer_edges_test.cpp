// Presses and releases that reach the game between two frames: each one is delivered, in
// the order it came, where it happened.
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

// Writes down every pointer callback its object gets, as "down A", "up A", "click A".
class EdgeProbe : public Component {
  PZ_COMPONENT(EdgeProbe)
 public:
  void onPointerDown(const PointerEvent&) override { seen->push_back("down " + gameObject().name()); }
  void onPointerUp(const PointerEvent&) override { seen->push_back("up " + gameObject().name()); }
  void onPointerClick(const PointerEvent&) override { seen->push_back("click " + gameObject().name()); }
  static inline std::vector<std::string>* seen = nullptr;
};

const bool probeRegistered = [] {
  ClassBuilder<EdgeProbe>("EdgeProbe").base<Component>().add();
  return true;
}();

// One step of a case: the fingers as they are next (empty: lifted), or the end of a frame.
struct Step {
  enum { On, Lift, Frame } what;
  char at = 0;  // 'A' or 'B' for On
};

struct EdgeCase {
  std::string name;
  std::vector<Step> steps;
  std::vector<std::string> seen;
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class PointerEdgeTest : public ComponentTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PointerEdgeTest, DeliversEveryEdgeInOrder) {
  std::vector<std::string> seen;
  EdgeProbe::seen = &seen;
  load(R"({"name": "A", "pos": [-2, 0], "components": [{"class": "Panel", "size": [1, 1], "raycast": true}, {"class": "EdgeProbe"}]},
          {"name": "B", "pos": [2, 0], "components": [{"class": "Panel", "size": [1, 1], "raycast": true}, {"class": "EdgeProbe"}]})");
  Vec2 a = screenOf(Vec3{-2, 0, 0}), b = screenOf(Vec3{2, 0, 0});
  for (const Step& s : GetParam().steps) {
    if (s.what == Step::On) input().setFingers({s.at == 'A' ? a : b});
    if (s.what == Step::Lift) input().setFingers({});
    if (s.what == Step::Frame) {
      device_.advance(kFrame);
      engine_->frame(kFrame);
    }
  }
  EXPECT_EQ(seen, GetParam().seen);
  EdgeProbe::seen = nullptr;
}

constexpr Step kFrameEnd{Step::Frame};
constexpr Step kLift{Step::Lift};
constexpr Step onA{Step::On, 'A'}, onB{Step::On, 'B'};

INSTANTIATE_TEST_SUITE_P(
    Edges, PointerEdgeTest,
    ::testing::Values(
        EdgeCase{"TapOverTwoFrames", {onA, kFrameEnd, kLift, kFrameEnd}, {"down A", "up A", "click A"}},
        EdgeCase{"TapWithinOneFrame", {onA, kLift, kFrameEnd}, {"down A", "up A", "click A"}},
        // A held finger lifts and taps elsewhere before the next frame: the old press ends
        // first, and the new one is still held.
        EdgeCase{"ReleaseThenPress", {onA, kFrameEnd, kLift, onB, kFrameEnd}, {"down A", "up A", "click A", "down B"}},
        EdgeCase{"ReleaseThenPressThenRelease",
                 {onA, kFrameEnd, kLift, onB, kFrameEnd, kLift, kFrameEnd},
                 {"down A", "up A", "click A", "down B", "up B", "click B"}},
        EdgeCase{"DoubleTapWithinOneFrame",
                 {onA, kLift, onA, kLift, kFrameEnd},
                 {"down A", "up A", "click A", "down A", "up A", "click A"}},
        // Pressed on A, let go over B: no click, as over two frames.
        EdgeCase{"SlideOffWithinOneFrame", {onA, onB, kLift, kFrameEnd}, {"down A", "up A"}}),
    [](const ::testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

}  // namespace
}  // namespace pz::test
