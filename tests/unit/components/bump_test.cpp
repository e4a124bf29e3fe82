// Bump: a piece let go on a way in that is still shut nudges into it and backs off, drawn
// only; let go elsewhere, or once the way is open, it does nothing.
#include "game/components/bump.h"

#include <cmath>

#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

// One drop of the piece and how many bumps it must cause, 0 or 1 in the cases below.
struct BumpCase {
  std::string name;
  Vec3 drop;   // where the piece is let go
  bool open;   // the way in shown
  int bumps;
};
void PrintTo(const BumpCase& c, std::ostream* os) { *os << c.name; }

class BumpTest : public ComponentTest, public ::testing::WithParamInterface<BumpCase> {};

TEST_P(BumpTest, BumpsOnlyOnTheShutWayAndMovesNothing) {
  const BumpCase& c = GetParam();
  // Wall and door share the spot (1, 1), and the wall is active in every case, so only the door's
  // active flag tells an open way from a shut one.
  load(R"({"id": "piece", "name": "Piece", "pos": [-2, -2], "components": [
             {"class": "Body", "type": "dynamic", "sensor": true, "gravityScale": 0, "shape": "circle", "radius": 0.3},
             {"class": "S2MoveObject1"},
             {"class": "Bump", "wall": "#wall", "open": "#door"}]},
          {"id": "wall", "name": "Wall", "pos": [1, 1]},
          {"id": "door", "name": "Door", "pos": [1, 1], "active": )" +
       std::string(c.open ? "true" : "false") + "}");
  // Fingers reach the input only when a frame runs, so press, move and release each need a frame
  // of their own.
  fingers({screenOf(obj("Piece"))});
  frame();
  fingers({screenOf(c.drop)});
  frames(3);
  fingers({});
  frame();
  Bump* b = comp<Bump>("Piece", "Bump");
  EXPECT_EQ(b->bumps, c.bumps);
  Object* o = obj("Piece").get();
  float most = 0;
  // The cast drops a part frame, so the three frames after the loop let the bump run out before
  // the rest check.
  for (int i = 0; i < int(Bump::kDuration * 60); ++i) {
    frame();
    // The lift is back at zero by the end, so its peak has to be gathered frame by frame.
    most = std::max(most, std::hypot(o->drawnLift.x, o->drawnLift.y));
    EXPECT_NEAR(obj("Piece").worldPosition().x, c.drop.x, 1e-3) << "drawn only";
    EXPECT_NEAR(obj("Piece").worldPosition().y, c.drop.y, 1e-3);
  }
  if (c.bumps) EXPECT_GT(most, Bump::kSlide * 0.8f) << "it backs off visibly";
  else EXPECT_EQ(most, 0);
  frames(3);
  EXPECT_EQ(o->drawnLift, Vec3{}) << "at rest where it was left";
}

// The first drop lies about 0.22 from the wall's centre, the third 1.5. A drop right on the centre
// has no offset to give a direction, yet must still slide visibly.
INSTANTIATE_TEST_SUITE_P(
    Drops, BumpTest,
    ::testing::Values(BumpCase{"OnTheShutWay", {1.1f, 0.8f, 0}, false, 1},
                      BumpCase{"RightOnItsCentre", {1, 1, 0}, false, 1},
                      BumpCase{"ElsewhereInTheRoom", {-0.5f, 1, 0}, false, 0},
                      BumpCase{"OnTheOpenWay", {1.1f, 0.8f, 0}, true, 0}),
    [](const auto& i) { return i.param.name; });

// With no "open" given, a press and release on the spot already counts as a drop on a shut way.
TEST_F(ComponentTest, BumpStopsWhenThePieceIsPickedUpAgain) {
  load(R"({"id": "piece", "name": "Piece", "pos": [1, 1], "components": [
             {"class": "Body", "type": "dynamic", "sensor": true, "gravityScale": 0, "shape": "circle", "radius": 0.3},
             {"class": "S2MoveObject1"},
             {"class": "Bump", "wall": "#wall"}]},
          {"id": "wall", "name": "Wall", "pos": [1, 1]})");
  fingers({screenOf(obj("Piece"))});
  frame();
  fingers({});
  frames(12);
  ASSERT_EQ(comp<Bump>("Piece", "Bump")->bumps, 1);
  // Twelve frames in, the bump must still be under way, or the last check would prove nothing.
  ASSERT_NE(obj("Piece").get()->drawnLift, Vec3{});
  fingers({screenOf(obj("Piece"))});
  frame();
  EXPECT_EQ(obj("Piece").get()->drawnLift, Vec3{}) << "held, it is drawn under the finger";
}

}  // namespace
}  // namespace pz::test
