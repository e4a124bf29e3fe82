// When components start and update, what a walk visits, and finding objects by name.
#include <ostream>

#include "tests/unit/core/world_fixture.h"

namespace pz::test {
namespace {

// Journals every callback under its object's name.
class CoreProbe : public Component {
  PZ_COMPONENT(CoreProbe)
  void start() override { note(*this, "start"); }
  void update() override { note(*this, "update"); }
  void lateUpdate() override { note(*this, "late"); }
  int level = 0;
};

// During update, creates a new object with a probe and adds a probe to its own object.
class CoreMaker : public Component {
  PZ_COMPONENT(CoreMaker)
  void start() override {
    if (inStart) world().addComponent<CoreProbe>(world().create("FromStart"));
  }
  void update() override {
    if (made) return;
    made = true;
    world().addComponent<CoreProbe>(world().create("Made"));
    world().addComponent<CoreProbe>(gameObject());
  }
  bool inStart = false;
  bool made = false;
};

// During update, destroys or hides its target.
class CoreRemover : public Component {
  PZ_COMPONENT(CoreRemover)
  void update() override {
    if (!target) return;
    if (destroy)
      world().destroy(target);
    else
      target.setActive(false);
    target = {};
  }
  ObjRef target;
  bool destroy = true;
};

const bool kRegistered = [] {
  ClassBuilder<CoreProbe>("CoreProbe").field("level", &CoreProbe::level).add();
  ClassBuilder<CoreMaker>("CoreMaker").add();
  ClassBuilder<CoreRemover>("CoreRemover").add();
  return true;
}();

using Lines = std::vector<std::string>;

class LifecycleTest : public WorldTest {};

TEST_F(LifecycleTest, StartRunsOnTheFirstFrameNotAtCreation) {
  ObjRef box = world.create("Box");
  auto* probe = world.addComponent<CoreProbe>(box);
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->started());
  EXPECT_TRUE(journal().empty());

  frame();
  EXPECT_EQ(journal(), (Lines{"start Box", "update Box", "late Box"}));
  journal().clear();
  frame();
  EXPECT_EQ(journal(), (Lines{"update Box", "late Box"}));
}

TEST_F(LifecycleTest, EveryPendingStartRunsBeforeAnyUpdate) {
  world.addComponent<CoreProbe>(world.create("A"));
  world.addComponent<CoreProbe>(world.create("B"));
  frame();
  EXPECT_EQ(journal(), (Lines{"start A", "start B", "update A", "update B", "late A", "late B"}));
}

TEST_F(LifecycleTest, ComponentInsideHiddenParentStartsWhenParentIsShown) {
  ObjRef level = world.create("Level");
  ObjRef script = world.create("Script", level);
  world.setActive(level, false);
  auto* probe = world.addComponent<CoreProbe>(script);

  frames(5);
  EXPECT_TRUE(journal().empty());
  EXPECT_FALSE(probe->started());
  EXPECT_TRUE(script.activeSelf());
  EXPECT_FALSE(script.visible());

  level.setActive(true);
  EXPECT_TRUE(script.visible());
  frame();
  EXPECT_EQ(journal(), (Lines{"start Script", "update Script", "late Script"}));
}

// startPending looks again only after something was shown or added; each of these reaches
// a start without that, or through one of those in an unusual order.
TEST_F(LifecycleTest, ADisabledComponentStartsTheFrameItIsEnabled) {
  ObjRef box = world.create("Box");
  auto* probe = world.addComponent<CoreProbe>(box);
  probe->enabled = false;
  frames(3);
  EXPECT_FALSE(probe->started());
  probe->enabled = true;  // a plain field write, as scripts and the loader do
  frame();
  EXPECT_EQ(journal(), (Lines{"start Box", "update Box", "late Box"}));
}

TEST_F(LifecycleTest, ADisabledComponentHiddenThenShownStartsOnceEnabled) {
  ObjRef box = world.create("Box");
  auto* probe = world.addComponent<CoreProbe>(box);
  probe->enabled = false;
  frame();
  box.setActive(false);
  frame();
  probe->enabled = true;
  frames(2);
  EXPECT_FALSE(probe->started());
  box.setActive(true);
  frame();
  EXPECT_TRUE(probe->started());
}

TEST_F(LifecycleTest, StartRunsOnceAcrossHideAndShow) {
  ObjRef box = world.create("Box");
  world.addComponent<CoreProbe>(box);
  frame();
  box.setActive(false);
  frames(2);
  box.setActive(true);
  journal().clear();
  frame();
  EXPECT_EQ(journal(), (Lines{"update Box", "late Box"}));
}

TEST_F(LifecycleTest, HiddenObjectsGetNoCallbacks) {
  ObjRef root = world.create("Root");
  ObjRef child = world.create("Child", root);
  world.addComponent<CoreProbe>(child);
  frame();
  journal().clear();

  root.setActive(false);
  frames(3);
  EXPECT_TRUE(journal().empty());
}

TEST_F(LifecycleTest, DisabledComponentNeitherStartsNorUpdates) {
  ObjRef box = world.create("Box");
  auto* probe = world.addComponent<CoreProbe>(box);
  probe->enabled = false;
  frames(2);
  EXPECT_TRUE(journal().empty());
  probe->enabled = true;
  frame();
  EXPECT_EQ(journal(), (Lines{"start Box", "update Box", "late Box"}));
}

TEST_F(LifecycleTest, WhatAnUpdateCreatesJoinsOnTheNextFrame) {
  ObjRef maker = world.create("Maker");
  world.addComponent<CoreMaker>(maker);
  frame();
  // Neither the new object's probe nor the probe added to the walking object was visited.
  EXPECT_TRUE(journal().empty());

  frame();
  EXPECT_EQ(journal(), (Lines{"start Made", "start Maker", "update Made", "update Maker",
                              "late Made", "late Maker"}));
}

TEST_F(LifecycleTest, WhatAStartCreatesStartsOnTheNextFrame) {
  auto* maker = world.addComponent<CoreMaker>(world.create("Maker"));
  maker->inStart = true;
  maker->made = true;
  frame();
  EXPECT_TRUE(journal().empty());
  frame();
  EXPECT_EQ(journal(), (Lines{"start FromStart", "update FromStart", "late FromStart"}));
}

// A table of removals done by an earlier component during the update walk.
struct RemovalCase {
  const char* name;
  bool destroy;
  bool targetIsParent;  // remove the probe's parent rather than its own object
  friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }
};

class RemovalDuringWalk : public WorldTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalDuringWalk, LaterComponentsOfRemovedObjectsAreSkippedAtOnce) {
  const RemovalCase& c = GetParam();
  ObjRef remover = world.create("Remover");
  ObjRef parent = world.create("Parent");
  ObjRef victim = world.create("Victim", parent);
  auto* r = world.addComponent<CoreRemover>(remover);
  world.addComponent<CoreProbe>(victim);
  frame();
  journal().clear();

  r->target = c.targetIsParent ? parent : victim;
  r->destroy = c.destroy;
  frame();
  EXPECT_FALSE(journalHas("update Victim"));
  EXPECT_FALSE(journalHas("late Victim"));
  EXPECT_FALSE(victim.visible());
  EXPECT_EQ(victim.isNull(), c.destroy);
}

// KNOWN ENGINE FAULT (World::destroy) in "destroy_parent": the child of a destroyed
// object stays visible until the flush, so its callbacks still run this frame.
INSTANTIATE_TEST_SUITE_P(Core, RemovalDuringWalk,
                         ::testing::Values(RemovalCase{"hide_own", false, false},
                                           RemovalCase{"hide_parent", false, true},
                                           RemovalCase{"destroy_own", true, false},
                                           RemovalCase{"destroy_parent", true, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(LifecycleTest, FindReturnsShownObjectsOnly) {
  ObjRef root = world.create("Root");
  ObjRef shown = world.create("Shown", root);
  ObjRef own = world.create("OwnHidden", root);
  own.setActive(false);
  ObjRef folder = world.create("Folder", root);
  world.create("InHidden", folder);
  folder.setActive(false);

  EXPECT_EQ(world.find("Shown"), shown);
  EXPECT_TRUE(world.find("OwnHidden").isNull());
  EXPECT_TRUE(world.find("InHidden").isNull());
  EXPECT_TRUE(world.find("Folder").isNull());
  EXPECT_TRUE(world.find("Nobody").isNull());
  EXPECT_TRUE(world.find("").isNull());

  folder.setActive(true);
  EXPECT_EQ(world.find("InHidden").name(), "InHidden");
}

TEST_F(LifecycleTest, FindSkipsHiddenNamesakes) {
  ObjRef first = world.create("Twin");
  ObjRef second = world.create("Twin");
  first.setActive(false);
  EXPECT_EQ(world.find("Twin"), second);
  second.setActive(false);
  EXPECT_TRUE(world.find("Twin").isNull());
}

// KNOWN ENGINE FAULT (World::destroy): a destroyed object's children stay visible until
// the end of the frame, so find still returns them.
TEST_F(LifecycleTest, FindSkipsObjectsBeingDestroyed) {
  ObjRef root = world.create("Root");
  ObjRef child = world.create("Child", root);
  world.destroy(root);
  EXPECT_TRUE(world.find("Root").isNull());
  EXPECT_TRUE(world.find("Child").isNull());
  EXPECT_FALSE(child.visible());
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTimeStartOnTheNextFrame) {
  ObjRef box = world.create("Box");
  frame();
  auto* probe = world.addComponent<CoreProbe>(box);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(world.componentOf<CoreProbe>(box), probe);
  frame();
  EXPECT_EQ(journal(), (Lines{"start Box", "update Box", "late Box"}));
}

TEST_F(LifecycleTest, AddingUnknownClassOrToEmptyObjectFailsWithAnError) {
  EXPECT_EQ(world.addComponent(world.create("Box"), "NoSuchCoreClass"), nullptr);
  EXPECT_EQ(log().countContaining("NoSuchCoreClass"), 1);
  EXPECT_EQ(world.addComponent(ObjRef(), "CoreProbe"), nullptr);
  EXPECT_EQ(log().countContaining("empty object"), 1);
}

}  // namespace
}  // namespace pz::test
