// Routines: eager start, what each wait counts, who owns a routine and what ends it.
#include <functional>
#include <ostream>

#include "tests/unit/core/world_fixture.h"

namespace pz::test {
namespace {

// Checks when routines start, resume and end by driving a world frame by frame. CoreWaiter
// supplies coroutine bodies that record steps with frame numbers or count ticks. A test hands one
// to startRoutine on some component, runs whole frames or calls the frame's phases by hand, then
// compares the record. A shared counter of freed coroutine frames shows whether ended routines
// were really destroyed, so tests zero it just before the action they measure. Later tests hide,
// move or stop the starting component, and CoreDriver separates that starter from the object whose
// code runs.
enum class Wait { Seconds, NextFrame, EndOfFrame };

// Counts how many routine frames were freed (their locals destroyed).
int& freedFrames() {
  // Handed out by reference so that a test can write freedFrames() = 0. The count outlives a
  // single test.
  static int n = 0;
  return n;
}
// Declared as the first statement of a body, so it exists only once that body has begun to run. It
// dies when the body ends or when the suspended coroutine is destroyed, and both count the same.
struct FrameGuard {
  ~FrameGuard() { ++freedFrames(); }
};

// Runs the routines the tests ask for; records each step with the frame it ran in.
class CoreWaiter : public Component {
  PZ_COMPONENT(CoreWaiter)
 public:
  struct Step {
    std::string what;
    uint64_t frame;
    friend bool operator==(const Step&, const Step&) = default;
    // Lets gtest print a failed comparison as before@1.
    friend std::ostream& operator<<(std::ostream& o, const Step& s) {
      return o << s.what << "@" << s.frame;
    }
  };
  std::vector<Step> steps;
  int ticks = 0;
  // Started from start() when set, so the routine begins inside a real frame.
  std::function<void(CoreWaiter&)> onStart;

  void start() override {
    if (onStart) onStart(*this);
  }
  void mark(const std::string& what) { steps.push_back({what, time().frame}); }
  bool did(const std::string& what) const {
    for (const auto& s : steps)
      if (s.what == what) return true;
    return false;
  }

  // The kind picks at most one of the three waits, so "before" and "after" stand on either side of
  // a single suspension. The value s matters for Wait::Seconds alone.
  Routine waitOnce(Wait kind, double s) {
    FrameGuard guard;
    mark("before");
    if (kind == Wait::Seconds) co_await seconds(s);
    if (kind == Wait::NextFrame) co_await nextFrame();
    if (kind == Wait::EndOfFrame) co_await endOfFrame();
    mark("after");
  }
  // Counts one tick per frame, for ever.
  Routine tickEachFrame() {
    // The tick comes ahead of the wait, so the first one happens inside startRoutine. A routine
    // started outside a frame and run for n frames has therefore ticked n + 1 times.
    FrameGuard guard;
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
  // Here the wait comes first, so starting adds no tick and the count equals the number of frames
  // finished.
  Routine tickAtEndOfFrame() {
    for (;;) {
      co_await endOfFrame();
      ++ticks;
    }
  }
  Routine hideSelf(bool showAgain) {
    FrameGuard guard;
    mark("a");
    co_await nextFrame();
    // The object is hidden while this very routine is running. A coroutine may be destroyed only
    // while suspended, so its frame has to live on until the next wait.
    gameObject().setActive(false);
    if (showAgain) gameObject().setActive(true);
    mark("b");  // the step that hid the object still finishes
    co_await nextFrame();
    mark("c");
  }
  Routine outer() {
    mark("outer");
    // The inner body runs to its own wait before startRoutine returns, so "before" is recorded
    // while outer is still in its first step.
    startRoutine(waitOnce(Wait::NextFrame, 0));
    co_await nextFrame();
    mark("outer after");
  }
  Routine finishAtOnce() {
    mark("done");
    // Without a wait in the body, this keyword is what makes the function a coroutine.
    co_return;
  }
};

// The bool exists for its initialiser, which registers the class during static initialisation,
// before gtest runs a test.
const bool kRegistered = [] {
  ClassBuilder<CoreWaiter>("CoreWaiter").add();
  return true;
}();

class RoutineTest : public WorldTest {
 protected:
  CoreWaiter& waiter(const std::string& name, ObjRef parent = {}) {
    return *world.addComponent<CoreWaiter>(world.create(name, parent));
  }
};

// One frame is run first, so the frame counter stands at 1 and the recorded step must carry that
// number. No frame follows the start, which proves that "before" came from startRoutine itself.
TEST_F(RoutineTest, RunsEagerlyUpToItsFirstWait) {
  CoreWaiter& w = waiter("W");
  frame();
  w.startRoutine(w.waitOnce(Wait::Seconds, 1));
  EXPECT_EQ(w.steps, (std::vector<CoreWaiter::Step>{{"before", 1}}));
  EXPECT_EQ(w.routineCount(), 1);
  EXPECT_EQ(world.routineCount(), 1);
}

TEST_F(RoutineTest, RoutineWithoutWaitsEndsInsideStartRoutine) {
  CoreWaiter& w = waiter("W");
  w.startRoutine(w.finishAtOnce());
  EXPECT_TRUE(w.did("done"));
  EXPECT_EQ(w.routineCount(), 0);
}

// One row of the wait table: the wait, the time scale it runs under and the frame count expected
// from them.
struct WaitCase {
  const char* name;
  Wait kind;
  double seconds;
  double scale;
  int frames;  // frames after the starting one until the routine goes on
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class WaitLength : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// The routine starts from start(), so the starting frame is number 1 and is not counted. For
// one_second, 59 more frames must leave it waiting and the 60th must resume it: "after" is
// recorded in frame 61, and 61 - 1 = 60.
TEST_P(WaitLength, ResumesAfterExactlyThisManyFrames) {
  const WaitCase& c = GetParam();
  scale = c.scale;
  CoreWaiter& w = waiter("W");
  w.onStart = [&](CoreWaiter& self) { self.startRoutine(self.waitOnce(c.kind, c.seconds)); };
  frame();
  ASSERT_TRUE(w.did("before"));
  const uint64_t started = time.frame;

  // With an expected length of 1 there is no earlier frame to look at, so this check is skipped.
  if (c.frames > 1) {
    frames(c.frames - 1);
    EXPECT_FALSE(w.did("after")) << "resumed a frame early";
  }
  // The limit of c.frames + 5 ends the loop when the routine never resumes, and the assertion
  // below then reports it.
  int ran = framesUntil([&] { return w.did("after"); }, c.frames + 5);
  ASSERT_TRUE(w.did("after"));
  EXPECT_EQ(w.steps.back().frame - started, uint64_t(c.frames)) << "extra frames ran: " << ran;
  EXPECT_EQ(w.routineCount(), 0);
}

// At scale 1 a second takes 60 frames. Scale 0.1 stretches it to 600 and scale 2 shortens it to
// 30, so timed waits count scaled time. Waits of 0 and 0.001 seconds still take one full frame.
INSTANTIATE_TEST_SUITE_P(
    Core, WaitLength,
    ::testing::Values(WaitCase{"one_second", Wait::Seconds, 1, 1, 60},
                      WaitCase{"half_second", Wait::Seconds, 0.5, 1, 30},
                      WaitCase{"ten_seconds", Wait::Seconds, 10, 1, 600},
                      WaitCase{"one_second_at_scale_tenth", Wait::Seconds, 1, 0.1, 600},
                      WaitCase{"one_second_at_double_speed", Wait::Seconds, 1, 2, 30},
                      WaitCase{"zero_seconds_is_next_frame", Wait::Seconds, 0, 1, 1},
                      WaitCase{"shorter_than_a_frame", Wait::Seconds, 0.001, 1, 1},
                      WaitCase{"next_frame", Wait::NextFrame, 0, 1, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Timed waits gain nothing from frames at scale 0. After 120 such frames the 0.5 second wait still
// needs its full 30 frames at scale 1, while the frame wait has long since resumed.
TEST_F(RoutineTest, ZeroTimeScaleHoldsTimedWaitsButNotFrameWaits) {
  scale = 0;
  CoreWaiter& timed = waiter("Timed");
  CoreWaiter& framed = waiter("Framed");
  timed.startRoutine(timed.waitOnce(Wait::Seconds, 0.5));
  framed.startRoutine(framed.waitOnce(Wait::NextFrame, 0));
  frames(120);
  EXPECT_FALSE(timed.did("after"));
  EXPECT_TRUE(framed.did("after"));
  scale = 1;
  EXPECT_EQ(framesUntil([&] { return timed.did("after"); }, 100), 30);
}

// Calls the phases one at a time to find the exact one that resumes the routine. It starts in
// startPending, so the runRoutines later in that same frame must pass it over. In the second frame
// update must leave it waiting and runRoutines must resume it.
TEST_F(RoutineTest, NextFrameResumesInTheRoutinePhaseOfTheNextFrame) {
  CoreWaiter& w = waiter("W");
  w.onStart = [](CoreWaiter& self) { self.startRoutine(self.waitOnce(Wait::NextFrame, 0)); };
  tick();
  world.startPending();
  world.update();
  world.runRoutines();
  EXPECT_FALSE(w.did("after")) << "resumed in the frame it started";
  world.lateUpdate();
  world.runEndOfFrameRoutines();
  world.flushDestroyed();

  tick();
  world.startPending();
  world.update();
  EXPECT_FALSE(w.did("after"));
  world.runRoutines();
  EXPECT_TRUE(w.did("after"));
}

// Both steps carry frame 1, and the check after lateUpdate shows that the resumption waits for the
// very last routine phase.
TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfTheSameFrame) {
  CoreWaiter& w = waiter("W");
  w.onStart = [](CoreWaiter& self) { self.startRoutine(self.waitOnce(Wait::EndOfFrame, 0)); };
  tick();
  world.startPending();
  world.update();
  world.runRoutines();
  world.lateUpdate();
  EXPECT_FALSE(w.did("after"));
  world.runEndOfFrameRoutines();
  EXPECT_EQ(w.steps, (std::vector<CoreWaiter::Step>{{"before", 1}, {"after", 1}}));
}

TEST_F(RoutineTest, EndOfFrameLoopRunsOncePerFrame) {
  CoreWaiter& w = waiter("W");
  w.startRoutine(w.tickAtEndOfFrame());
  frames(5);
  EXPECT_EQ(w.ticks, 5);
}

// The waits end after 30 and 60 frames, taking the count from 3 to 2 to 1. The ticker is the one
// left, with 1 eager tick and 60 more.
TEST_F(RoutineTest, SeveralRoutinesRunAtOnceOnOneComponent) {
  CoreWaiter& w = waiter("W");
  frame();
  w.startRoutine(w.tickEachFrame());
  w.startRoutine(w.waitOnce(Wait::Seconds, 0.5));
  w.startRoutine(w.waitOnce(Wait::Seconds, 1));
  EXPECT_EQ(w.routineCount(), 3);
  frames(30);
  EXPECT_EQ(w.routineCount(), 2);
  frames(30);
  EXPECT_EQ(w.routineCount(), 1);
  EXPECT_EQ(w.ticks, 61);
  int afters = 0;
  for (const auto& s : w.steps) afters += s.what == "after";
  EXPECT_EQ(afters, 2);
}

TEST_F(RoutineTest, StopAllRoutinesEndsEveryRoutineOfThatComponentOnly) {
  CoreWaiter& w = waiter("W");
  CoreWaiter& other = waiter("Other");
  w.startRoutine(w.tickEachFrame());
  w.startRoutine(w.waitOnce(Wait::Seconds, 0.1));
  other.startRoutine(other.tickEachFrame());
  frame();
  // Zeroed after the frame so that the next count covers just what stopAllRoutines destroys: the
  // ticker and the timed wait, which at 0.1 seconds is still pending.
  freedFrames() = 0;

  w.stopAllRoutines();
  EXPECT_EQ(w.routineCount(), 0);
  EXPECT_EQ(other.routineCount(), 1);
  EXPECT_EQ(freedFrames(), 2);
  int ticks = w.ticks;
  frames(20);
  EXPECT_EQ(w.ticks, ticks);
  EXPECT_FALSE(w.did("after"));
  // One eager tick, one from the frame before the stop and 20 after it.
  EXPECT_EQ(other.ticks, 22);

  // The component can start afresh.
  w.startRoutine(w.tickEachFrame());
  frame();
  // One tick comes from startRoutine and one from the frame.
  EXPECT_EQ(w.ticks, ticks + 2);
}

TEST_F(RoutineTest, RoutineStartedInsideARoutineRunsToo) {
  CoreWaiter& w = waiter("W");
  w.startRoutine(w.outer());
  EXPECT_TRUE(w.did("before"));
  EXPECT_EQ(w.routineCount(), 2);
  frame();
  EXPECT_TRUE(w.did("after"));
  EXPECT_TRUE(w.did("outer after"));
  EXPECT_EQ(world.routineCount(), 0);
}

// Ways to hide the object a routine's component sits on.
struct HideCase {
  const char* name;
  bool hideLevel;  // else only the holder inside it
  bool showAtOnce;
  friend void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }
};

class HidingEndsRoutines : public RoutineTest, public ::testing::WithParamInterface<HideCase> {};

// Two routines run on each of three components. Hiding the level ends four, on the level and on
// Deep two parents down; hiding the holder ends Deep's two and spares the level's.
TEST_P(HidingEndsRoutines, ForGoodEvenWhenShownAgain) {
  const HideCase& c = GetParam();
  ObjRef level = world.create("Level");
  ObjRef holder = world.create("Holder", level);
  CoreWaiter& onLevel = *world.addComponent<CoreWaiter>(level);
  CoreWaiter& deep = waiter("Deep", holder);
  CoreWaiter& outside = waiter("Outside");
  for (CoreWaiter* w : {&onLevel, &deep, &outside}) {
    w->startRoutine(w->tickEachFrame());
    w->startRoutine(w->waitOnce(Wait::Seconds, 0.5));
  }
  frame();
  freedFrames() = 0;

  ObjRef hidden = c.hideLevel ? level : holder;
  // The counts are checked with no frame in between, so setActive itself must end the routines
  // rather than leave it to the next frame.
  hidden.setActive(false);
  if (c.showAtOnce) hidden.setActive(true);
  EXPECT_EQ(deep.routineCount(), 0);
  EXPECT_EQ(onLevel.routineCount(), c.hideLevel ? 0 : 2);
  EXPECT_EQ(freedFrames(), c.hideLevel ? 4 : 2);
  hidden.setActive(true);
  // Makes sure Deep is shown again, so that its ticks staying at 2 means ended routines and not a
  // hidden object.
  ASSERT_TRUE(deep.gameObject().visible());

  frames(60);
  EXPECT_EQ(deep.ticks, 2);
  EXPECT_FALSE(deep.did("after"));
  EXPECT_EQ(onLevel.ticks, c.hideLevel ? 2 : 62);
  EXPECT_EQ(outside.ticks, 62);
  EXPECT_TRUE(outside.did("after"));
  EXPECT_EQ(outside.routineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Core, HidingEndsRoutines,
                         ::testing::Values(HideCase{"hide_level", true, false},
                                           HideCase{"hide_holder", false, false},
                                           HideCase{"hide_and_show_at_once", true, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// W's own flag is never touched; it becomes hidden through its new parent alone. Moving it back to
// the top does not revive the routine, so the eager tick stays the only one.
TEST_F(RoutineTest, MovingUnderAHiddenParentEndsRoutines) {
  ObjRef closet = world.create("Closet");
  closet.setActive(false);
  CoreWaiter& w = waiter("W");
  w.startRoutine(w.tickEachFrame());
  world.setParent(w.gameObject(), closet);
  EXPECT_EQ(w.routineCount(), 0);
  world.setParent(w.gameObject(), {});
  frames(3);
  EXPECT_EQ(w.ticks, 1);
}

// Own is hidden by its own flag and Inside by its parent's, and both must be refused. The refused
// routine is dropped, not queued, so showing the objects later runs nothing.
TEST_F(RoutineTest, StartingOnAHiddenComponentDoesNothingAndWarns) {
  ObjRef level = world.create("Level");
  CoreWaiter& own = waiter("Own");
  CoreWaiter& inside = waiter("Inside", level);
  own.gameObject().setActive(false);
  level.setActive(false);
  freedFrames() = 0;

  for (CoreWaiter* w : {&own, &inside}) {
    // Clearing the log on each pass lets both warnings be counted from zero.
    log().clearLines();
    w->startRoutine(w->waitOnce(Wait::NextFrame, 0));
    EXPECT_TRUE(w->steps.empty()) << "the body ran";
    EXPECT_EQ(w->routineCount(), 0);
    EXPECT_EQ(warnings("cannot start a routine while its object is hidden"), 1);
    EXPECT_EQ(warnings(w->gameObject().name()), 1) << "the warning names the object";
  }
  EXPECT_EQ(freedFrames(), 0) << "a never-started frame has no live locals";
  own.gameObject().setActive(true);
  level.setActive(true);
  frames(3);
  EXPECT_TRUE(own.steps.empty());
  EXPECT_TRUE(inside.steps.empty());
}

TEST_F(RoutineTest, RoutineThatHidesItsObjectFinishesTheStepAndNeverResumes) {
  for (bool showAgain : {false, true}) {
    SCOPED_TRACE(showAgain ? "hidden then shown in the same step" : "hidden");
    CoreWaiter& w = waiter(showAgain ? "Blink" : "Hide");
    freedFrames() = 0;
    w.startRoutine(w.hideSelf(showAgain));
    frame();
    EXPECT_TRUE(w.did("b"));
    EXPECT_EQ(w.routineCount(), 0);
    // The frame is freed once, after "b" reached its wait, even when the object was shown again
    // within the step.
    EXPECT_EQ(freedFrames(), 1);
    w.gameObject().setActive(true);
    frames(3);
    EXPECT_FALSE(w.did("c"));
  }
}

// Starts a routine of its partner's: the routine is the partner's code but ours to own.
class CoreDriver : public Component {
  PZ_COMPONENT(CoreDriver)
  void start() override {
    // The partner must be set before the first frame, because start() uses it without a null
    // check.
    CoreWaiter* p = partner.get();
    startRoutine(p->tickEachFrame());
  }
  CRef<CoreWaiter> partner;
};
const bool kDriverRegistered = [] {
  ClassBuilder<CoreDriver>("CoreDriver").field("partner", &CoreDriver::partner).add();
  return true;
}();

// The frame in SetUp runs the driver's start(), which gives the target its single eager tick. The
// tests count on from that 1.
class RoutineOwnerTest : public RoutineTest {
 protected:
  void SetUp() override {
    RoutineTest::SetUp();
    target = &waiter("Target");
    driver = world.addComponent<CoreDriver>(world.create("Driver"));
    driver->partner = CRef<CoreWaiter>(target);
    frame();
    ASSERT_EQ(target->ticks, 1);
  }
  CoreWaiter* target = nullptr;
  CoreDriver* driver = nullptr;
};

TEST_F(RoutineOwnerTest, CountsAgainstTheStarter) {
  EXPECT_EQ(driver->routineCount(), 1);
  EXPECT_EQ(target->routineCount(), 0);
}

// The target must stay alive, since the routine writes its ticks. Three frames take them from 1 to
// 4, and stopping the target's own routines leaves the driver's running, so the next frame gives
// 5.
TEST_F(RoutineOwnerTest, HidingTheObjectWhoseFieldsItUsesDoesNotStopIt) {
  target->gameObject().setActive(false);
  frames(3);
  EXPECT_EQ(target->ticks, 4);
  target->stopAllRoutines();
  frame();
  EXPECT_EQ(target->ticks, 5);
}

// Ownership goes by whose startRoutine was called, so the target's ticks stop although the target
// itself stays visible.
TEST_F(RoutineOwnerTest, HidingTheStartersObjectStopsIt) {
  driver->gameObject().setActive(false);
  frames(3);
  EXPECT_EQ(target->ticks, 1);
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineOwnerTest, StopAllRoutinesOfTheStarterStopsIt) {
  driver->stopAllRoutines();
  frames(3);
  EXPECT_EQ(target->ticks, 1);
}

}  // namespace
}  // namespace pz::test
