// KeepClear and Balk: the drawn answers of stage 2 levels 36 and 37. KeepClear slides a
// loose piece sideways out of its object's box while the object is shown; Balk pushes two
// objects while its button is held and lets them spring back, moving nothing for the level.
#include "game/components/balk.h"
#include "game/components/keep_clear.h"
#include <cmath>

#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

struct ClearCase {
  std::string name;
  Vec3 piece;    // where the piece was left
  float wantX;   // where it stands once the cup is out
  bool cupOut;   // the cup shown
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class KeepClearCases : public ComponentTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(KeepClearCases, SlidesThePieceToItsOwnSide) {
  const ClearCase& c = GetParam();
  load(R"({"id": "cup", "name": "Cup", "pos": [0, -1], "active": )" + std::string(c.cupOut ? "true" : "false") +
       R"(, "components": [{"class": "KeepClear", "piece": "#glass", "halfWidth": 1, "halfHeight": 0.5}]},
          {"id": "glass", "name": "Glass"})");
  obj("Glass").setWorldPosition(c.piece);
  frame();
  EXPECT_NEAR(obj("Glass").worldPosition().x, c.wantX, 1e-4);
  EXPECT_NEAR(obj("Glass").worldPosition().y, c.piece.y, 1e-4) << "only sideways";
}

INSTANTIATE_TEST_SUITE_P(Pieces, KeepClearCases,
                         ::testing::Values(ClearCase{"LeftOfCentre", {-0.2f, -1.1f, 0}, -1, true},
                                           ClearCase{"RightOfCentre", {0.3f, -0.8f, 0}, 1, true},
                                           ClearCase{"OnTheCentre", {0, -1, 0}, 1, true},
                                           ClearCase{"BesideAlready", {-1.2f, -1, 0}, -1.2f, true},
                                           ClearCase{"AboveTheBox", {0.2f, 0, 0}, 0.2f, true},
                                           ClearCase{"CupNotOut", {0.2f, -1, 0}, 0.2f, false}),
                         [](const auto& i) { return i.param.name; });

class BalkTest : public ComponentTest {};

TEST_F(BalkTest, PushedWhileHeldBackAtRestAfterAndNothingMovedForReal) {
  load(R"({"id": "button", "name": "Button", "components": [
             {"class": "Body", "type": "static", "size": [2, 2]},
             {"class": "Balk", "first": "#a", "second": "#b", "mark": "#mark", "push": [-0.2, 0, 0]}]},
          {"id": "a", "name": "A", "pos": [3, 1]}, {"id": "b", "name": "B", "pos": [-3, 2]},
          {"id": "mark", "name": "Mark", "active": false})");
  fingers({screenOf(obj("Button"))});
  frames(20);
  for (const char* n : {"A", "B"}) {
    EXPECT_NEAR(obj(n).get()->drawnLift.x, -0.2f, 1e-4) << n << " held against the wall";
    EXPECT_NEAR(obj(n).get()->drawnLift.y, 0, 1e-4);
  }
  EXPECT_NEAR(obj("A").worldPosition().x, 3, 1e-4) << "drawn only";
  EXPECT_TRUE(obj("Mark").activeSelf()) << "the bump shows while pushed";
  fingers({});
  frames(6);
  EXPECT_FALSE(obj("Mark").activeSelf()) << "gone once they start back";
  EXPECT_GT(std::abs(obj("A").get()->drawnLift.x), 1e-3f) << "still springing back";
  wait(Balk::kBack + 0.1);
  for (const char* n : {"A", "B"}) EXPECT_EQ(obj(n).get()->drawnLift.x, 0) << n << " at rest";
  EXPECT_NEAR(obj("B").worldPosition().x, -3, 1e-4);
}

}  // namespace
}  // namespace pz::test
