// Dragged pieces: under the finger at their own depth while held; the pinning kinds go home
// on the first frame after release and cannot be pushed away, MoveObject1 stays put.
#include "game/components/drag_object.h"
#include "engine/core/parts/visuals.h"
#include "engine/runtime/scene_renderer.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct DragCase {
  std::string name;
  std::string cls;
  bool snapsBack;
  bool marks;  // has b2 and sets it
};

class DragTest : public ComponentTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "piece", "name": "Piece", "pos": [-1, 1, 0.7], "components": [
               {"class": "Body", "type": "dynamic", "sensor": true, "gravityScale": 0, "shape": "circle", "radius": 0.5},
               {"class": ")" +
         GetParam().cls + R"("}]},
             {"id": "other", "name": "Other", "pos": [2, -3]})");
  }
  DragObject* drag() { return comp<DragObject>("Piece", GetParam().cls); }
  Vec3 at() { return obj("Piece").worldPosition(); }
};

TEST_P(DragTest, FollowsTheFingerAtItsOwnDepth) {
  Vec3 start = at();
  fingers({screenOf(obj("Piece"))});
  frame();
  ASSERT_TRUE(drag()->held());
  Vec3 spots[] = {{0.5f, 0.5f, 0}, {1.5f, -2, 0}, {-2, 3, 0}};
  for (Vec3 spot : spots) {
    fingers({screenOf(spot)});
    frame();
    EXPECT_NEAR(at().x, spot.x, 1e-3);
    EXPECT_NEAR(at().y, spot.y, 1e-3);
    EXPECT_FLOAT_EQ(at().z, start.z) << "dragging changed z";
  }
  EXPECT_EQ(drag()->b2, GetParam().marks ? 1 : 0);
}

TEST_P(DragTest, LetGoSnapsBackOrStays) {
  const DragCase& c = GetParam();
  Vec3 start = at();
  Vec3 drop{1.5f, -2, 0};
  fingers({screenOf(obj("Piece"))});
  frame();
  fingers({screenOf(drop)});
  frame();
  fingers({});
  frame();  // the release frame
  Vec3 want = c.snapsBack ? start : Vec3{drop.x, drop.y, start.z};
  EXPECT_NEAR(at().x, want.x, 1e-3);
  EXPECT_NEAR(at().y, want.y, 1e-3);
  EXPECT_FLOAT_EQ(at().z, start.z);
  EXPECT_FALSE(drag()->held());

  // While not dragged, a pinned piece cannot be moved by anything else.
  obj("Piece").setWorldPosition({0, 0, 0.7f});
  frame();
  want = c.snapsBack ? start : Vec3{0, 0, 0.7f};
  EXPECT_NEAR(at().x, want.x, 1e-3);
  EXPECT_NEAR(at().y, want.y, 1e-3);
  // b2 is never cleared by the component.
  EXPECT_EQ(drag()->b2, c.marks ? 1 : 0);
}

TEST_P(DragTest, OnlyAPressOnThePieceDrags) {
  Vec3 start = at();
  fingers({screenOf(obj("Other"))});
  frame();
  fingers({screenOf(Vec3{1, 1, 0})});
  frames(3);
  EXPECT_FALSE(drag()->held());
  EXPECT_NEAR(at().x, start.x, 1e-3);
  EXPECT_NEAR(at().y, start.y, 1e-3);
  EXPECT_EQ(drag()->b2, 0);
}

// A tap gives a hop and settle that is only drawn: the piece's place, which its contacts
// follow, never leaves the spot the press put it on. A finger that travels, even back to
// where it began, is a drag and gets none.
TEST_P(DragTest, ATapWigglesInPlaceADragDoesNot) {
  struct Press {
    const char* what;
    std::vector<Vec3> path;  // where the finger goes after pressing the piece's centre
    bool wiggles;
  };
  const Vec3 home = at();
  const Press presses[] = {
      {"a tap", {}, true},
      {"a finger that shivers", {home + Vec3{0.03f, 0.02f, 0}}, true},
      {"a drag and back", {home + Vec3{1.2f, 0, 0}, home}, false},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.what);
    fingers({screenOf(home)});
    frame();
    for (Vec3 spot : p.path) {
      fingers({screenOf(spot)});
      frame();
    }
    fingers({});
    frame();
    float highest = 0, widest = 1;
    Vec3 drift{};
    for (int i = 0; i < 40; ++i) {
      frame();
      Object* o = obj("Piece").get();
      highest = std::max(highest, o->drawnLift.y);
      widest = std::max(widest, o->drawnScale);
      EXPECT_EQ(o->drawnLift.x, 0) << "the hop leans sideways";
      const Vec3 d = at() - home;
      drift = {std::max(drift.x, std::fabs(d.x)), std::max(drift.y, std::fabs(d.y)), 0};
    }
    EXPECT_EQ(highest > 0.1f, p.wiggles);
    EXPECT_EQ(widest > 1.01f, p.wiggles);
    if (GetParam().snapsBack || p.path.empty()) {
      EXPECT_NEAR(drift.x, 0, 1e-3) << "the wiggle moved the piece itself";
      EXPECT_NEAR(drift.y, 0, 1e-3);
    }
    // Settled again: drawn where it is.
    EXPECT_EQ(obj("Piece").get()->drawnScale, 1);
    EXPECT_EQ(obj("Piece").get()->drawnLift, Vec3{});
    if (!GetParam().snapsBack) obj("Piece").setWorldPosition(home);
  }
}

TEST_P(DragTest, OnlyCheckMoveObjectShowsB2) {
  EXPECT_EQ(drag()->classInfo().field("b2") != nullptr, GetParam().marks);
}

// A piece dragged past the field's top or bottom stops with its whole picture still on the
// field, not just its middle: a doormat pulled down must not slide under the booster bar.
// At the sides its middle stays on the field, as for every piece.
TEST_F(ComponentTest, ABigPieceStaysWhollyOnTheField) {
  load(R"({"id": "mat", "name": "Mat", "pos": [0, -1, 0.5], "scale": [2, 1, 1], "components": [
             {"class": "Image", "picture": "emoji:1f511", "size": [1.3, 1.0]},
             {"class": "Body", "type": "dynamic", "sensor": true, "gravityScale": 0, "size": [2.6, 1.0]},
             {"class": "MoveObject1"}]},
           {"id": "dot", "name": "Dot", "pos": [0, 1, 0.5], "components": [
             {"class": "Body", "type": "dynamic", "sensor": true, "gravityScale": 0, "shape": "circle", "radius": 0.2},
             {"class": "MoveObject1"}]})");
  const WorldRect f = playField(View::of(world()));
  struct Pull {
    const char* piece;
    Vec3 to;
    float halfHeight;  // how far inside the field's top and bottom the middle must stay
  };
  const Pull pulls[] = {
      {"Mat", {0, -9, 0}, 0.5f}, {"Mat", {-9, 0, 0}, 0.5f}, {"Mat", {9, 9, 0}, 0.5f}, {"Dot", {0, -9, 0}, 0},
  };
  for (const Pull& p : pulls) {
    fingers({screenOf(obj(p.piece))});
    frame();
    fingers({screenOf(p.to)});
    frame();
    fingers({});
    frame();
    const Vec3 at = obj(p.piece).worldPosition();
    EXPECT_GE(at.y - p.halfHeight, f.bottom - 1e-3) << p.piece;
    EXPECT_LE(at.y + p.halfHeight, f.top + 1e-3) << p.piece;
    // Pulled all the way, it rests against the edge it was pulled to.
    if (p.to.y < 0) {
      EXPECT_NEAR(at.y - p.halfHeight, f.bottom, 1e-3) << p.piece;
    }
    if (p.to.x < 0) {
      EXPECT_NEAR(at.x, f.left, 1e-3) << p.piece;
    }
    if (p.to.y > 0) {
      EXPECT_NEAR(at.y + p.halfHeight, f.top, 1e-3) << p.piece;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DragTest,
    ::testing::Values(DragCase{"MoveObject", "MoveObject", true, false},
                      DragCase{"S2MoveObject", "S2MoveObject", true, false},
                      DragCase{"MoveObject1", "MoveObject1", false, false},
                      DragCase{"S2MoveObject1", "S2MoveObject1", false, false},
                      DragCase{"CheckMoveObject", "CheckMoveObject", true, true},
                      DragCase{"S2CheckMoveObject", "S2CheckMoveObject", true, true}),
    caseName<DragCase>);

}  // namespace
}  // namespace pz::test

namespace pz::test {
namespace {

// The level scripts that drag their own object give the same hop as the drag components;
// the copy that stays off the piece (index 0, on the booster bar) never hops, even pressed.
class SelfDragTest : public ComponentTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SelfDragTest, ThePieceCopyHopsOnATapTheBarCopyDoesNot) {
  const std::string cls = GetParam();
  const std::string sc = cls == "l4" ? R"(, "sc": "#holder")" : "";
  load(R"({"id": "holder", "name": "Holder", "components": [{"class": "CheckUpdate"}]},
           {"id": "piece", "name": "Piece", "pos": [-1, 1, 0.7], "components": [
             {"class": "Body", "type": "kinematic", "sensor": true, "shape": "circle", "radius": 0.5},
             {"class": ")" + cls + R"(", "index": 1)" + sc + R"(}]},
           {"id": "bar", "name": "Bar", "pos": [1.5, -3, 0.7], "components": [
             {"class": "Body", "type": "kinematic", "sensor": true, "shape": "circle", "radius": 0.5},
             {"class": ")" + cls + R"(", "index": 0)" + sc + R"(}]})");
  for (const char* name : {"Piece", "Bar"}) {
    SCOPED_TRACE(name);
    const Vec3 home = obj(name).worldPosition();
    fingers({screenOf(obj(name))});
    frame();
    fingers({});
    frame();
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
      frame();
      highest = std::max(highest, obj(name).get()->drawnLift.y);
    }
    EXPECT_EQ(highest > 0.1f, std::string(name) == "Piece");
    EXPECT_NEAR(obj(name).worldPosition().x, home.x, 1e-3);
    EXPECT_NEAR(obj(name).worldPosition().y, home.y, 1e-3);
    EXPECT_EQ(obj(name).get()->drawnLift, Vec3{});
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, SelfDragTest, ::testing::Values("l17", "l4"));

}  // namespace
}  // namespace pz::test
