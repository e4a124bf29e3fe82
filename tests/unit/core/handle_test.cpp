// Destroying objects and using handles that read null: never a crash, always a warning.
#include <functional>
#include <ostream>
#include <set>

#include "tests/unit/core/world_fixture.h"

namespace pz::test {
namespace {

// Keeps a register of live instances, so a test can tell a freed object from a live one.
class CoreLive : public Component {
  PZ_COMPONENT(CoreLive)
  CoreLive() { live().insert(this); }
  CoreLive(const CoreLive& o) : Component(o), value(o.value) { live().insert(this); }
  ~CoreLive() override { live().erase(this); }
  static std::set<const CoreLive*>& live() {
    static std::set<const CoreLive*> s;
    return s;
  }
  Routine waitForEndOfFrame() {
    co_await endOfFrame();
    ++resumed;
  }
  Routine waitForNextFrame() {
    co_await nextFrame();
    ++resumed;
  }
  int value = 0;
  int resumed = 0;
};

class CoreOther : public Component {
  PZ_COMPONENT(CoreOther)
};

const bool kRegistered = [] {
  ClassBuilder<CoreLive>("CoreLive").field("value", &CoreLive::value).add();
  ClassBuilder<CoreOther>("CoreOther").add();
  return true;
}();

class HandleTest : public WorldTest {};

TEST_F(HandleTest, DestroyedObjectHidesAtOnceAndReadsNullAfterTheFlush) {
  ObjRef box = world.create("Box");
  ObjRef lid = world.create("Lid", box);
  CRef<CoreLive> part(world.addComponent<CoreLive>(lid));
  ObjRef copyOfHandle = box;

  world.destroy(box);
  EXPECT_FALSE(box.isNull()) << "freed before the end of the frame";
  EXPECT_TRUE(box.get()->pendingDestroy());
  EXPECT_FALSE(box.visible());
  EXPECT_TRUE(part.get() != nullptr) << "components stay readable until the flush";

  world.flushDestroyed();
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(copyOfHandle.isNull());
  EXPECT_TRUE(lid.isNull());
  EXPECT_FALSE(bool(part));
  EXPECT_EQ(part.get(), nullptr);
  EXPECT_TRUE(world.roots().empty());
  EXPECT_TRUE(world.allComponents().empty());
}

// KNOWN ENGINE FAULT (World::destroy): "o->visible_ = !parentVisible" leaves visible_ equal
// to the new state, so refreshVisible returns at once. The destroyed object's children stay
// visible and the subtree's routines keep running until flushDestroyed.
TEST_F(HandleTest, DestroyHidesTheWholeSubtreeAtOnce) {
  ObjRef box = world.create("Box");
  ObjRef lid = world.create("Lid", box);
  world.destroy(box);
  EXPECT_FALSE(lid.visible());
}

// KNOWN ENGINE FAULT (World::destroy), as above.
TEST_F(HandleTest, DestroyEndsTheSubtreesRoutinesAtOnce) {
  ObjRef box = world.create("Box");
  ObjRef lid = world.create("Lid", box);
  auto* onBox = world.addComponent<CoreLive>(box);
  auto* onLid = world.addComponent<CoreLive>(lid);
  frame();
  onBox->startRoutine(onBox->waitForEndOfFrame());
  onLid->startRoutine(onLid->waitForEndOfFrame());

  world.destroy(box);
  EXPECT_EQ(world.routineCount(), 0);
  // The rest of the frame: nothing of the destroyed subtree may run.
  world.runEndOfFrameRoutines();
  EXPECT_EQ(onBox->resumed, 0);
  EXPECT_EQ(onLid->resumed, 0);
  world.flushDestroyed();
}

TEST_F(HandleTest, FreedSlotsAreReusedWithoutReviving) {
  ObjRef old = world.create("Old");
  CRef<CoreLive> oldPart(world.addComponent<CoreLive>(old));
  world.destroy(old);
  world.flushDestroyed();

  ObjRef fresh = world.create("Fresh");
  CRef<CoreLive> freshPart(world.addComponent<CoreLive>(fresh));
  EXPECT_EQ(fresh.id().index, old.id().index) << "slot not reused; the test shows nothing";
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(old.name(), "");
  EXPECT_NE(old, fresh);
  EXPECT_EQ(oldPart.get(), nullptr);
  EXPECT_NE(freshPart.get(), nullptr);
}

TEST_F(HandleTest, DestroyTwiceOrNullIsHarmless) {
  ObjRef box = world.create("Box");
  world.destroy(box);
  world.destroy(box);
  world.destroy(ObjRef());
  world.flushDestroyed();
  world.destroy(box);
  world.flushDestroyed();
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(HandleTest, HandleFromAnotherWorldReadsNull) {
  World other;
  ObjRef there = other.create("There");
  EXPECT_EQ(world.get(there), nullptr);
  EXPECT_FALSE(there.isNull());
}

// Every object call on a null handle: does nothing, gives the neutral value, warns once.
struct NullCall {
  const char* name;
  std::function<void(ObjRef)> call;
  friend void PrintTo(const NullCall& c, std::ostream* os) { *os << c.name; }
};

class NullObjectCalls : public WorldTest, public ::testing::WithParamInterface<NullCall> {};

TEST_P(NullObjectCalls, WarnAndDoNothing) {
  ObjRef gone = world.create("Gone");
  world.destroy(gone);
  world.flushDestroyed();
  for (ObjRef r : {ObjRef(), gone}) {
    log().clearLines();
    GetParam().call(r);
    EXPECT_EQ(warnings("used an empty object reference"), 1);
  }
  EXPECT_TRUE(world.roots().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Core, NullObjectCalls,
    ::testing::Values(NullCall{"setActive", [](ObjRef r) { r.setActive(true); }},
                      NullCall{"activeSelf", [](ObjRef r) { EXPECT_FALSE(r.activeSelf()); }},
                      NullCall{"visible", [](ObjRef r) { EXPECT_FALSE(r.visible()); }},
                      NullCall{"position", [](ObjRef r) { EXPECT_EQ(r.position(), Vec3{}); }},
                      NullCall{"setPosition",
                               [](ObjRef r) {
                                 r.setPosition({1, 2, 3});
                               }},
                      NullCall{"worldPosition",
                               [](ObjRef r) { EXPECT_EQ(r.worldPosition(), Vec3{}); }},
                      NullCall{"setWorldPosition",
                               [](ObjRef r) {
                                 r.setWorldPosition({1, 2, 3});
                               }},
                      NullCall{"scale",
                               [](ObjRef r) {
                                 EXPECT_EQ(r.scale(), (Vec3{1, 1, 1}));
                               }},
                      NullCall{"setScale",
                               [](ObjRef r) {
                                 r.setScale({2, 2, 2});
                               }},
                      NullCall{"rotation", [](ObjRef r) { EXPECT_EQ(r.rotation(), 0); }},
                      NullCall{"setRotation", [](ObjRef r) { r.setRotation(90); }}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(HandleTest, NullHandleNameTagAndComponentAreEmpty) {
  ObjRef none;
  EXPECT_EQ(none.name(), "");
  EXPECT_EQ(none.tag(), "");
  EXPECT_EQ(none.component<CoreLive>(), nullptr);
  EXPECT_EQ(none, ObjRef());
}

TEST_F(HandleTest, EmptyComponentReferenceGivesAUsableScratchWithAWarning) {
  ObjRef gone = world.create("Gone");
  CRef<CoreLive> destroyed(world.addComponent<CoreLive>(gone));
  world.destroy(gone);
  world.flushDestroyed();

  for (const CRef<CoreLive>& r : {CRef<CoreLive>(), destroyed}) {
    log().clearLines();
    EXPECT_FALSE(bool(r));
    r->value = 7;
    EXPECT_EQ(warnings("used an empty reference to a CoreLive component"), 1);
  }
}

TEST_F(HandleTest, ComponentReferenceOfTheWrongClassReadsNull) {
  ObjRef box = world.create("Box");
  auto* other = world.addComponent<CoreOther>(box);
  CRef<CoreLive> wrong(&world, other->id());
  EXPECT_EQ(wrong.get(), nullptr);
  CRef<Component> any(&world, other->id());
  EXPECT_EQ(any.get(), other);
}

// KNOWN ENGINE FAULT (CRef::operator->): every call frees the previous scratch, so in
// `ref->add(ref->value)` the call runs on a freed object (the object expression is
// evaluated before the argument).
TEST_F(HandleTest, ScratchOutlivesTheNextEmptyAccess) {
  CRef<CoreLive> empty;
  const CoreLive* first = empty.operator->();
  const CoreLive* second = empty.operator->();
  EXPECT_TRUE(CoreLive::live().count(first)) << "the first scratch was freed while in use";
  EXPECT_TRUE(CoreLive::live().count(second));
}

// KNOWN ENGINE FAULT (Component::startRoutine / stopAllRoutines / routineCount): the
// scratch has no world, so these dereference a null World.
TEST_F(HandleTest, RoutineCallsOnTheScratchAreSafe) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CRef<CoreLive> empty;
        empty->stopAllRoutines();
        empty->startRoutine(empty->waitForNextFrame());
        std::exit(empty->routineCount() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pz::test
