// World positions through parents' position, scale and rotation, and setting them back.
#include <cmath>

#include "tests/unit/core/world_fixture.h"

namespace pz::test {
namespace {

struct Pose {
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
};

struct ChainCase {
  const char* name;
  std::vector<Pose> ancestors;  // outermost first
  Vec3 local;
  Vec3 world;
  float worldRotation;
  Vec3 worldScale;
};

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

class TransformTest : public WorldTest {
 protected:
  // Builds the chain and returns a child with no transform of its own inside it.
  ObjRef build(const std::vector<Pose>& ancestors) {
    ObjRef parent;
    for (const Pose& p : ancestors) {
      ObjRef o = world.create("A", parent);
      o.setPosition(p.position);
      o.setScale(p.scale);
      o.setRotation(p.rotation);
      parent = o;
    }
    return world.create("Child", parent);
  }
};

const std::vector<ChainCase> kChains = {
    {"root", {}, {3, 4, 5}, {3, 4, 5}, 0, {1, 1, 1}},
    {"moved_parent", {{{10, 20, 0}}}, {1, 2, 3}, {11, 22, 3}, 0, {1, 1, 1}},
    {"scaled_parent", {{{}, {2, 3, 4}}}, {1, 1, 1}, {2, 3, 4}, 0, {2, 3, 4}},
    {"turned_parent", {{{}, {1, 1, 1}, 90}}, {1, 0, 0}, {0, 1, 0}, 90, {1, 1, 1}},
    {"all_three", {{{10, 0, 0}, {2, 2, 1}, 90}}, {1, 0, 0}, {10, 2, 0}, 90, {2, 2, 1}},
    {"two_levels",
     {{{5, 0, 0}, {1, 1, 1}, 180}, {{1, 0, 0}, {3, 3, 1}}},
     {1, 0, 0},
     {1, 0, 0},
     180,
     {3, 3, 1}},
    {"turns_add_up",
     {{{}, {1, 1, 1}, 30}, {{}, {1, 1, 1}, 60}},
     {0, 2, 0},
     {-2, 0, 0},
     90,
     {1, 1, 1}},
    {"scale_under_turn",
     {{{}, {2, 1, 1}}, {{}, {1, 1, 1}, 90}},
     {1, 0, 0},
     {0, 1, 0},
     90,
     {2, 1, 1}},
};

TEST_F(TransformTest, WorldPositionGoesThroughEveryParent) {
  for (const ChainCase& c : kChains) {
    SCOPED_TRACE(c.name);
    ObjRef child = build(c.ancestors);
    child.setPosition(c.local);
    expectNear(child.worldPosition(), c.world);
    EXPECT_NEAR(world.worldRotation(child), c.worldRotation, 1e-4);
    expectNear(world.worldScale(child), c.worldScale);
  }
}

// KNOWN ENGINE FAULT (World::setWorldPosition) in "scale_under_turn": undoing the parents
// with their summed rotation and multiplied scale is only right when no ancestor's
// non-uniform scale acts on a descendant's rotation; undo each ancestor in turn instead.
TEST_F(TransformTest, SetWorldPositionRoundTrips) {
  for (const ChainCase& c : kChains) {
    SCOPED_TRACE(c.name);
    ObjRef child = build(c.ancestors);
    for (Vec3 target : {c.world, Vec3{7, -3, 2}, Vec3{}}) {
      child.setWorldPosition(target);
      expectNear(child.worldPosition(), target);
    }
    child.setWorldPosition(c.world);
    expectNear(child.position(), c.local);
  }
}

TEST_F(TransformTest, ReparentingKeepsTheLocalPosition) {
  ObjRef a = world.create("A");
  a.setPosition({10, 0, 0});
  ObjRef b = world.create("B");
  b.setPosition({0, 10, 0});
  ObjRef child = world.create("Child", a);
  child.setPosition({1, 1, 0});
  world.setParent(child, b);
  EXPECT_EQ(child.position(), (Vec3{1, 1, 0}));
  expectNear(child.worldPosition(), {1, 11, 0});
  EXPECT_EQ(a.get()->children().size(), 0u);
  world.setParent(child, {});
  expectNear(child.worldPosition(), {1, 1, 0});
  EXPECT_EQ(world.roots().size(), 3u);
}

// The level checks ask whether a script lies in its root or its booster bar: the object
// itself counts, a null ancestor holds nothing, and a move takes the object out.
TEST_F(TransformTest, InsideMeansTheObjectOrBelowIt) {
  ObjRef bar = world.create("Bar");
  ObjRef button = world.create("Button", bar);
  ObjRef icon = world.create("Icon", button);
  ObjRef other = world.create("Other");
  EXPECT_TRUE(world.isInside(icon, bar));
  EXPECT_TRUE(world.isInside(icon, button));
  EXPECT_TRUE(world.isInside(bar, bar));
  EXPECT_FALSE(world.isInside(bar, icon));
  EXPECT_FALSE(world.isInside(icon, other));
  EXPECT_FALSE(world.isInside(icon, {}));
  world.setParent(button, other);
  EXPECT_FALSE(world.isInside(icon, bar));
  EXPECT_TRUE(world.isInside(icon, other));
}

}  // namespace
}  // namespace pz::test
