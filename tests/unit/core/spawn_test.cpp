// Spawning copies of a subtree: parts, fields, references and the count of live copies.
#include "tests/unit/core/world_fixture.h"

namespace pz::test {
namespace {

// Checks what World::spawn copies and what it leaves alone. The fixture builds a hidden template
// subtree whose CoreLinker refers to objects inside and outside it, and the tests spawn copies and
// compare them with the source. References into the subtree must lead to the matching parts of the
// copy, while outside references stay as they were. Other tests follow a copy's start through the
// journal, its parent, the count of live copies and the handling of empty references.
class CorePart : public Component {
  PZ_COMPONENT(CorePart)
  void start() override { note(*this, "start"); }
  int value = 0;
};

// Holds references of every kind, inside and outside the template.
class CoreLinker : public Component {
  PZ_COMPONENT(CoreLinker)
  void start() override { note(*this, "start"); }
  // SetUp points self at the template's root, inner at its child and outer at the player, and
  // leaves none empty, so each case a copy can meet is present.
  ObjRef self, inner, outer, none;
  CRef<CorePart> innerPart, outerPart;
  CRef<CoreLinker> selfLinker;
  // Held through the base type, so the copy has to find its matching part without the field naming
  // CorePart.
  CRef<Component> anyInner;
  int count = 0;
  std::string label;
  Vec3 offset;
};

// Lists the data members that CoreLinker declares itself. The enabled flag is inherited and not
// listed, yet the tests expect it to be copied too.
const bool kRegistered = [] {
  ClassBuilder<CorePart>("CorePart").field("value", &CorePart::value).add();
  ClassBuilder<CoreLinker>("CoreLinker")
      .field("self", &CoreLinker::self)
      .field("inner", &CoreLinker::inner)
      .field("outer", &CoreLinker::outer)
      .field("none", &CoreLinker::none)
      .field("innerPart", &CoreLinker::innerPart)
      .field("outerPart", &CoreLinker::outerPart)
      .field("selfLinker", &CoreLinker::selfLinker)
      .field("anyInner", &CoreLinker::anyInner)
      .field("count", &CoreLinker::count)
      .field("label", &CoreLinker::label)
      .field("offset", &CoreLinker::offset)
      .add();
  return true;
}();

// Enemy (linker) > Eye (part) > Lid (hidden, part); Player (part) lives outside.
class SpawnTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    player = world.create("Player");
    playerPart = world.addComponent<CorePart>(player);
    // Placing the template under the holder keeps it hidden and unstarted without switching off
    // its own flag, which is why a copy outside the holder can be visible.
    enemy = world.create("Enemy", world.templateHolder());
    enemy.get()->tag = "Foe";
    enemy.setPosition({1, 2, 3});
    enemy.setScale({2, 2, 1});
    enemy.setRotation(30);
    eye = world.create("Eye", enemy);
    eye.setPosition({0.5f, 0, 0});
    eyePart = world.addComponent<CorePart>(eye);
    // The values set from here on differ from the defaults, so a field that was not copied shows
    // up as a mismatch.
    eyePart->value = 5;
    lid = world.create("Lid", eye);
    world.addComponent<CorePart>(lid);
    lid.setActive(false);

    linker = world.addComponent<CoreLinker>(enemy);
    linker->self = enemy;
    linker->inner = eye;
    linker->outer = player;
    linker->innerPart = CRef<CorePart>(eyePart);
    linker->outerPart = CRef<CorePart>(playerPart);
    linker->selfLinker = CRef<CoreLinker>(linker);
    linker->anyInner = CRef<Component>(eyePart);
    linker->count = 42;
    linker->label = "boss";
    linker->offset = {4, 5, 6};
    linker->enabled = false;
  }

  // Looks at direct children only and returns an empty reference when no name matches. Lid must
  // therefore be looked up on the copied Eye, not on the copied Enemy.
  ObjRef child(ObjRef o, const std::string& name) {
    for (ObjRef c : o.get()->children())
      if (c.name() == name) return c;
    return {};
  }

  // The world owns these objects and components; the fixture merely keeps handles and raw pointers
  // to them.
  ObjRef player, enemy, eye, lid;
  CorePart* playerPart = nullptr;
  CorePart* eyePart = nullptr;
  CoreLinker* linker = nullptr;
};

TEST_F(SpawnTest, CopiesTheSubtreeWithTransformsAndShownFlags) {
  ObjRef copy = world.spawn(enemy);
  ASSERT_FALSE(copy.isNull());
  EXPECT_NE(copy, enemy);
  EXPECT_EQ(copy.name(), "Enemy(Clone)");  // the template keeps the plain name
  EXPECT_EQ(copy.tag(), "Foe");
  EXPECT_EQ(copy.position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(copy.scale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(copy.rotation(), 30);
  // A template kept in the holder is copied to the top of the scene, shown.
  EXPECT_TRUE(copy.get()->parent().isNull());
  EXPECT_TRUE(copy.visible());

  ObjRef copyEye = child(copy, "Eye");
  ASSERT_FALSE(copyEye.isNull());
  EXPECT_NE(copyEye, eye);
  EXPECT_EQ(copyEye.position(), (Vec3{0.5f, 0, 0}));
  EXPECT_TRUE(copyEye.visible());
  ObjRef copyLid = child(copyEye, "Lid");
  ASSERT_FALSE(copyLid.isNull());
  // Reads the object's own flag, since visible() would also be false because of a hidden parent.
  EXPECT_FALSE(copyLid.activeSelf());
  EXPECT_EQ(world.componentOf<CorePart>(copyEye)->value, 5);
  ASSERT_NE(world.componentOf<CorePart>(copyLid), nullptr);

  // The template itself is untouched.
  EXPECT_EQ(enemy.get()->children().size(), 1u);
  EXPECT_FALSE(enemy.visible());
}

// Checks both directions of the rule. For example, inner pointed at the template's Eye and must
// now be the copy's Eye, while outer must still be the same player.
TEST_F(SpawnTest, CopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  ObjRef copy = world.spawn(enemy);
  auto* c = world.componentOf<CoreLinker>(copy);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c, linker);
  ObjRef copyEye = child(copy, "Eye");
  auto* copyEyePart = world.componentOf<CorePart>(copyEye);

  EXPECT_EQ(c->count, 42);
  EXPECT_EQ(c->label, "boss");
  EXPECT_EQ(c->offset, (Vec3{4, 5, 6}));
  EXPECT_FALSE(c->enabled);

  EXPECT_EQ(c->self, copy);
  EXPECT_EQ(c->inner, copyEye);
  EXPECT_EQ(c->outer, player);
  EXPECT_TRUE(c->none.isNull());
  EXPECT_EQ(c->innerPart.get(), copyEyePart);
  EXPECT_EQ(c->outerPart.get(), playerPart);
  EXPECT_EQ(c->selfLinker.get(), c);
  EXPECT_EQ(c->anyInner.get(), copyEyePart);

  // The template keeps its own references.
  EXPECT_EQ(linker->inner, eye);
  EXPECT_EQ(linker->innerPart.get(), eyePart);
}

TEST_F(SpawnTest, CopyOfAStartedObjectStartsAfresh) {
  ObjRef live = world.create("Live");
  world.addComponent<CorePart>(live);
  frame();
  ASSERT_TRUE(world.componentOf<CorePart>(live)->started());
  // Drops the source's own start, so the journal can hold one entry only if the copy starts once
  // and the source does not start again.
  journal().clear();

  ObjRef copy = world.spawn(live);
  // Spawning alone does not start the copy; that waits for the next frame.
  EXPECT_FALSE(world.componentOf<CorePart>(copy)->started());
  frame();
  EXPECT_EQ(journal(), (std::vector<std::string>{"start Live(Clone)"}));
  EXPECT_TRUE(world.componentOf<CorePart>(copy)->started());
}

TEST_F(SpawnTest, TemplateInTheHolderNeverStarts) {
  world.spawn(enemy);
  frames(2);
  EXPECT_FALSE(linker->started());
  // The stronger of the two checks: SetUp disables the linker but not this part, so its place
  // under the holder is what keeps it from starting.
  EXPECT_FALSE(eyePart->started());
}

TEST_F(SpawnTest, CopyGoesUnderTheGivenParentOrTheSourcesOwn) {
  ObjRef board = world.create("Board");
  board.setPosition({100, 0, 0});
  ObjRef copy = world.spawn(enemy, board);
  EXPECT_EQ(copy.get()->parent(), board);
  // The copy keeps its local position, so under a board at x = 100 its local x of 1 becomes 101.
  EXPECT_EQ(copy.worldPosition(), (Vec3{101, 2, 3}));

  ObjRef piece = world.create("Piece", board);
  ObjRef sibling = world.spawn(piece);
  EXPECT_EQ(sibling.get()->parent(), board);
  // With false as the last argument, an empty parent means the top of the scene instead of the
  // source's own parent.
  ObjRef loose = world.spawn(piece, {}, false);
  EXPECT_TRUE(loose.get()->parent().isNull());
}

// Three copies are made; destroying b leaves 2 and destroying a leaves 1. The copy made from a is
// counted for a, so it never changes the template's number. A source without copies and an empty
// reference both give 0.
TEST_F(SpawnTest, LiveCopiesCountsUntilCopiesAreDestroyed) {
  EXPECT_EQ(world.liveCopies(enemy), 0);
  ObjRef a = world.spawn(enemy);
  ObjRef b = world.spawn(enemy);
  world.spawn(enemy);
  EXPECT_EQ(world.liveCopies(enemy), 3);
  // Copies of a copy count for that copy, not the template.
  world.spawn(a);
  EXPECT_EQ(world.liveCopies(enemy), 3);
  EXPECT_EQ(world.liveCopies(a), 1);

  world.destroy(b);
  world.flushDestroyed();
  EXPECT_EQ(world.liveCopies(enemy), 2);
  world.destroy(a);
  frame();
  EXPECT_EQ(world.liveCopies(enemy), 1);
  EXPECT_EQ(world.liveCopies(player), 0);
  EXPECT_EQ(world.liveCopies(ObjRef()), 0);
}

// A reference to a destroyed object counts as empty once the world has flushed. The log is not
// cleared in between, so the second warning brings the total to 2.
TEST_F(SpawnTest, SpawningAnEmptyReferenceWarnsAndGivesNull) {
  EXPECT_TRUE(world.spawn(ObjRef()).isNull());
  EXPECT_EQ(warnings("spawn of an empty template reference"), 1);
  ObjRef gone = world.create("Gone");
  world.destroy(gone);
  world.flushDestroyed();
  EXPECT_TRUE(world.spawn(gone).isNull());
  EXPECT_EQ(warnings("spawn of an empty template reference"), 2);
}

// KNOWN ENGINE FAULT (World::spawn): copying an object into its own subtree recurses
// for ever, because the copy joins the children list that is then walked.
TEST_F(SpawnTest, SpawnIntoItsOwnSubtreeCopiesOnce) {
  // In this style gtest runs the test binary afresh for the child process instead of continuing
  // from a bare fork, which is safer when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ObjRef live = world.create("Live");
  world.create("Leaf", live);
  // The spawn happens in a child process, so its outcome must come back as an exit code. Code 0
  // stands for a source with two children, Leaf and the copy, and a copy with Leaf alone.
  EXPECT_EXIT(
      {
        ObjRef copy = world.spawn(live, live);
        bool once = !copy.isNull() && copy.get()->parent() == live &&
                    live.get()->children().size() == 2 && copy.get()->children().size() == 1;
        std::exit(once ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pz::test
