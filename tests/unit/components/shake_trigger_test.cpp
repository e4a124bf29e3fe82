// Shake triggers: every physics step each condition that holds acts again; the completions
// run on the trigger and end when the first one hides it.
#include "game/components/shake_trigger.h"

#include <algorithm>

#include "game/demo/components_demo_parts.h"
#include "game/core/keys.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

// A shake level on the constants of `level`, its trigger of class `cls` inside the root, or
// inside the booster bar when the completion keeps the root.
std::string shakeScene(const std::string& cls, int level, bool inBoosting = false) {
  std::string trigger = R"({"id": "trigger", "name": "Trigger", "components": [{"class": ")" + cls +
                        R"(", "sc": "#level"}]})";
  return R"({"id": "level", "name": "Level", "components": [{"class": "DemoShakeLevel", "level": )" +
         std::to_string(level) + R"(,
       "X": "#X", "V": "#V", "Number": "#number", "root": "#root", "panel": "#panel",
       "lights": "#lights", "prompt": "#prompt", "Boosting": "#boosting",
       "cube": "#cube", "cube1": "#cube1", "fish": "#fish"}]},
    {"id": "number", "name": "Number"},
    {"id": "boosting", "name": "Boosting", "children": [)" +
         (inBoosting ? trigger : "") + R"(]},
    {"id": "root", "name": "Root", "children": [
      {"id": "cube", "name": "cube"},
      {"id": "cube1", "name": "cube1", "active": false},
      {"id": "fish", "name": "fish", "active": false},
      {"id": "water", "name": "water", "components": [{"class": "Animator", "defaultClip": "pour",
         "clips": {"pour": {"length": 0.5, "position": [[0, 0, 1, 0], [0.5, 0, 0, 0]]}}}]})" +
         (inBoosting ? "" : ",\n" + trigger) + R"(]},
    {"id": "X", "name": "X", "active": false}, {"id": "V", "name": "V", "active": false},
    {"id": "panel", "name": "Panel", "active": false}, {"id": "prompt", "name": "prompt", "active": false},
    {"id": "lights", "name": "lights", "template": true})";
}

class ShakeTest : public ComponentTest {
 protected:
  void open(const std::string& cls, int level, bool inBoosting = false) {
    load(shakeScene(cls, level, inBoosting));
    trigger_ = comp<ShakeTrigger>("Trigger", cls);
    level_ = comp<DemoShakeLevel>("Level", "DemoShakeLevel");
  }
  int routines() { return trigger_->routineCount(); }
  ShakeTrigger* trigger_ = nullptr;
  DemoShakeLevel* level_ = nullptr;
};

struct FireCase {
  std::string name;
  std::string cls;
  int level;
  int b16;
  Vec3 accel;
  int started;  // completions started in one step
};

class FireTest : public ShakeTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTest, StartsOneCompletionPerConditionPerStep) {
  const FireCase& c = GetParam();
  open(c.cls, c.level, c.level == 22);
  level_->b16 = c.b16;
  input().acceleration = c.accel;
  steps(1);
  input().acceleration = {0, -1, 0};
  EXPECT_EQ(routines(), c.started);
  steps(20);
  EXPECT_EQ(routines(), c.started) << "at rest nothing more starts";
}

INSTANTIATE_TEST_SUITE_P(
    Readings, FireTest,
    ::testing::Values(FireCase{"RestRightOrUp", "transformDown", 15, 0, {0, -1, 0}, 0},
                      FireCase{"RestLeft", "transformDown1", 22, 0, {0, -1, 0}, 0},
                      FireCase{"RestPour", "transformDown4", 40, 1, {0, -1, 0}, 0},
                      FireCase{"FlatOnTable", "transformDown", 15, 0, {0, 0, -1}, 0},
                      // The comparisons are strict.
                      FireCase{"ExactlyFour", "transformDown", 15, 0, {4, -1, 0}, 0},
                      FireCase{"ExactlyFive", "transformDown3", 39, 0, {0, 5, 0}, 0},
                      FireCase{"ExactlyMinusOne", "transformDown1", 22, 0, {-1, -1, 0}, 0},
                      FireCase{"ExactlyTwo", "transformDown4", 40, 1, {2, -1, 0}, 0},
                      FireCase{"Right", "transformDown", 15, 0, {4.01f, -1, 0}, 1},
                      FireCase{"Up", "S2transformDown", 15, 0, {0, 5.01f, 0}, 1},
                      FireCase{"RightAndUpStartTwo", "transformDown", 15, 0, {6, 6, 0}, 2},
                      FireCase{"L39RightAndUp", "transformDown3", 39, 0, {4.5f, 5.5f, 0}, 2},
                      FireCase{"S2L39Left", "S2transformDown3", 39, 0, {-6, -1, 0}, 0},
                      FireCase{"Left", "transformDown1", 22, 0, {-1.01f, -1, 0}, 1},
                      FireCase{"S2Left", "S2transformDown1", 22, 0, {-9, 9, 9}, 1},
                      FireCase{"PourOpen", "transformDown4", 40, 1, {2.01f, -1, 0}, 1},
                      // However hard the shake, a closed tap pours nothing.
                      FireCase{"PourClosed", "S2transformDown4", 40, 0, {50, 50, 50}, 0}),
    caseName<FireCase>);

TEST_F(ShakeTest, ThreeJoltingStepsStartThreeCompletionsThatEndWithTheFirst) {
  open("transformDown", 15);
  input().acceleration = {5, -1, 0};
  steps(3);
  input().acceleration = {0, -1, 0};
  EXPECT_EQ(routines(), 3);
  // l15's completion shows V at once and finishes two seconds later.
  EXPECT_TRUE(level_->V.activeSelf());
  EXPECT_FALSE(level_->Number.activeSelf());
  wait(2.2);
  EXPECT_FALSE(level_->root.activeSelf());
  EXPECT_TRUE(level_->panel.activeSelf());
  EXPECT_EQ(routines(), 0);
  EXPECT_EQ(store().getInt(keys::IQ), 1) << "completed once";
  EXPECT_EQ(world().liveCopies(level_->lights), 1);
}

TEST_F(ShakeTest, PouringPlaysTheWaterAndHidesTheNumber) {
  open("transformDown4", 40);
  wait(1);  // the water's own start run of the clip is over
  Animator* water = comp<Animator>("water", "Animator");
  ASSERT_FALSE(water->playing());
  level_->b16 = 1;
  input().acceleration = {3, -1, 0};
  steps(2);
  input().acceleration = {0, -1, 0};
  EXPECT_TRUE(water->playing());
  EXPECT_EQ(water->lastClip(), "pour");
  EXPECT_FALSE(level_->Number.activeSelf());
  EXPECT_EQ(routines(), 2);
  // l40 shows V a second in and completes a second later.
  wait(1.1);
  EXPECT_TRUE(level_->V.activeSelf());
  wait(1.1);
  EXPECT_TRUE(level_->panel.activeSelf());
  EXPECT_EQ(store().getInt(keys::IQ), 1);
}

TEST_F(ShakeTest, JoltRevealOnlyShowsAndHides) {
  open("transformDown2", 30);
  input().acceleration = {0, -1, 2.5f};
  steps(5);
  EXPECT_TRUE(obj("cube").activeSelf());
  EXPECT_FALSE(obj("fish").activeSelf());
  input().acceleration = {0, -1, 2.6f};
  steps(3);
  EXPECT_FALSE(obj("cube").activeSelf());
  EXPECT_TRUE(obj("cube1").activeSelf());
  EXPECT_TRUE(obj("fish").activeSelf());
  EXPECT_EQ(routines(), 0);
  EXPECT_TRUE(level_->root.activeSelf());
}

// A long shake starts a completion on every step until the first one finishes; the count
// of live routines is bounded by the completion's delay, and the finish ends them all.
TEST_F(ShakeTest, LongShakeStaysBounded) {
  open("transformDown", 15);
  input().acceleration = {6, 6, 0};  // both conditions: two a step
  int peak = 0;
  for (int f = 0; f < 20 * 60; ++f) {
    frame();
    peak = std::max(peak, world().routineCount());
  }
  RecordProperty("peakRoutines", peak);
  std::printf("long shake: peak %d live routines, %d after the finish, %d lights\n", peak,
              world().routineCount(), world().liveCopies(level_->lights));
  // Two seconds of steps, two a step, plus the level's own.
  EXPECT_LE(peak, 2 * 2 * 50 + 4);
  EXPECT_GE(peak, 2 * 2 * 50 - 4);
  EXPECT_EQ(routines(), 0);
  EXPECT_LE(world().routineCount(), 1);
  EXPECT_EQ(store().getInt(keys::IQ), 1);
  EXPECT_EQ(world().liveCopies(level_->lights), 1);
}

struct PlaceCase {
  std::string name;
  std::string cls;
  int level;
  bool inBoosting;
  bool loads;
};

class PlaceTest : public ComponentTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, CompletingTriggersMustBeHiddenByTheCompletion) {
  const PlaceCase& c = GetParam();
  if (c.loads) {
    load(shakeScene(c.cls, c.level, c.inBoosting));
    return;
  }
  std::string error = loadError(shakeScene(c.cls, c.level, c.inBoosting));
  EXPECT_NE(error.find("must lie inside the booster bar"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PlaceTest,
    ::testing::Values(PlaceCase{"RootOfL15", "transformDown", 15, false, true},
                      PlaceCase{"BarOfL15", "transformDown", 15, true, true},
                      // l22's completion keeps its root a second longer.
                      PlaceCase{"RootOfL22", "transformDown1", 22, false, false},
                      PlaceCase{"BarOfL22", "S2transformDown1", 22, true, true},
                      PlaceCase{"RootOfL40", "transformDown4", 40, false, true},
                      // The reveal starts nothing, so it may sit anywhere.
                      PlaceCase{"RevealAnywhere", "transformDown2", 22, false, true}),
    caseName<PlaceCase>);

TEST_F(ComponentTest, TriggerOutsideItsLevelDoesNotLoad) {
  std::string error = loadError(R"(
    {"id": "level", "name": "Level", "components": [{"class": "DemoShakeLevel", "level": 15,
       "root": "#root", "Boosting": "#boosting"}]},
    {"id": "root", "name": "Root"}, {"id": "boosting", "name": "Boosting"},
    {"id": "trigger", "name": "Trigger", "components": [{"class": "transformDown", "sc": "#level"}]})");
  EXPECT_NE(error.find("must lie inside the booster bar or the root of its level"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace pz::test
