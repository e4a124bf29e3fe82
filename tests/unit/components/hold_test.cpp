// TouchObjects: physics steps held are counted; 150 of them latch wakeup for good.
#include "game/components/hold_gauge.h"
#include "game/components/touch_objects.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

class HoldTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "button", "name": "Button", "components": [
               {"class": "Body", "type": "static", "size": [2, 2]}, {"class": "TouchObjects"}]})");
    hold_ = comp<TouchObjects>("Button", "TouchObjects");
  }
  // Presses in a frame without a physics step, holds for exactly `n` steps, lets go in
  // another step-free frame.
  void holdFor(int n) {
    fingers({screenOf(obj("Button"))});
    frame(0);
    ASSERT_EQ(hold_->press, 1);
    steps(n);
    EXPECT_EQ(hold_->timer, n);
    fingers({});
    frame(0);
  }
  TouchObjects* hold_ = nullptr;
};

struct HoldCase {
  std::string name;
  std::vector<int> holds;  // steps of each hold, released in between
  int wakeup;
};

class HoldCases : public HoldTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldCases, LatchesAfter150Steps) {
  for (int n : GetParam().holds) holdFor(n);
  EXPECT_EQ(hold_->wakeup, GetParam().wakeup);
  EXPECT_EQ(hold_->press, 0);
  EXPECT_EQ(hold_->timer, 0) << "letting go restarts the count";
}

INSTANTIATE_TEST_SUITE_P(Holds, HoldCases,
                         ::testing::Values(HoldCase{"OneShort", {149}, 0},
                                           HoldCase{"Exactly150", {150}, 1},
                                           HoldCase{"Long", {400}, 1},
                                           // Short holds never add up.
                                           HoldCase{"ShortTwice", {149, 149}, 0},
                                           HoldCase{"ShortThenEnough", {149, 150}, 1},
                                           // The latch stays after later short holds.
                                           HoldCase{"EnoughThenShort", {150, 10}, 1}),
                         caseName<HoldCase>);

TEST_F(HoldTest, LatchesWhileStillHeldAndOnlyTheLevelClearsIt) {
  fingers({screenOf(obj("Button"))});
  frame(0);
  steps(149);
  EXPECT_EQ(hold_->wakeup, 0);
  steps(1);
  EXPECT_EQ(hold_->wakeup, 1);
  fingers({});
  frame(0);
  steps(100);
  EXPECT_EQ(hold_->wakeup, 1);
  // What S2l17's completion does: back to 0, and a new hold starts from scratch.
  hold_->wakeup = 0;
  holdFor(149);
  EXPECT_EQ(hold_->wakeup, 0);
}

TEST_F(HoldTest, CountsStepsNotFrames) {
  // At a tenth of the time scale, three seconds of holding are ten times as many frames.
  engine_->time().timeScale = 0.1f;
  fingers({screenOf(obj("Button"))});
  frame(0);
  frames(1750);
  EXPECT_EQ(hold_->wakeup, 0);
  frames(60);
  EXPECT_EQ(hold_->wakeup, 1);
}

TEST_F(HoldTest, ReleaseAwayFromTheButtonStillEndsTheHold) {
  fingers({screenOf(obj("Button"))});
  frame(0);
  steps(20);
  fingers({{700, 1250}});
  frame(0);
  EXPECT_EQ(hold_->press, 1) << "moving off the button is still holding it";
  fingers({});
  frame(0);
  EXPECT_EQ(hold_->press, 0);
  EXPECT_EQ(hold_->timer, 0);
}

// HoldGauge: the held button shows it works. The fill, 1 tall with its centre at y 0.5,
// rises from its bottom edge (y 0) with the steps held; `busy` shows only while the hold
// counts.
class HoldGaugeTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "button", "name": "Button", "components": [
               {"class": "Body", "type": "static", "size": [2, 2]}, {"class": "TouchObjects"},
               {"class": "HoldGauge", "hold": "#button/TouchObjects", "fill": "#fill", "busy": "#busy",
                "steps": "#steps"}]},
            {"id": "fill", "name": "Fill", "pos": [3, 0.5], "active": false,
             "components": [{"class": "Panel", "size": [0.2, 1]}]},
            {"id": "busy", "name": "Busy", "pos": [-3, 0], "active": false,
             "components": [{"class": "Panel", "size": [0.1, 1]}]},
            {"id": "steps", "pos": [0, 3], "children": [
              {"name": "Step1", "active": false}, {"name": "Step2", "active": false},
              {"name": "Step3", "active": false}]})");
    hold_ = comp<TouchObjects>("Button", "TouchObjects");
  }
  void press() {
    fingers({screenOf(obj("Button"))});
    frame(0);
  }
  void release() {
    fingers({});
    frame(0);
  }
  // The fill's height and its bottom edge.
  void expectFill(float height) {
    ObjRef fill = obj("Fill");
    EXPECT_NEAR(fill.scale().y, height, 1e-4);
    EXPECT_NEAR(fill.position().y - height / 2, 0, 1e-4) << "the bottom edge stays put";
    EXPECT_NEAR(fill.position().x, 3, 1e-4);
  }
  // Which of the three steps show.
  std::string shownSteps() {
    std::string on;
    for (const char* n : {"Step1", "Step2", "Step3"}) on += obj(n).activeSelf() ? '1' : '0';
    return on;
  }
  TouchObjects* hold_ = nullptr;
};

TEST_F(HoldGaugeTest, StepsShowInTurnAndGoAtTheLatchOrAnEarlyLetGo) {
  press();
  const std::vector<std::pair<int, std::string>> table = {
      {37, "000"}, {1, "100"}, {36, "100"}, {1, "110"}, {37, "110"}, {1, "111"}, {36, "111"}};
  for (const auto& [n, want] : table) {
    steps(n);
    EXPECT_EQ(shownSteps(), want) << "after " << hold_->timer << " steps";
  }
  release();
  EXPECT_EQ(shownSteps(), "000") << "let go early";
  press();
  steps(TouchObjects::kWakeSteps);
  EXPECT_EQ(shownSteps(), "000") << "latched: the level's own payoff takes over";
}

TEST_F(HoldGaugeTest, FillsWithTheHoldAndEmptiesWhenLetGoEarly) {
  EXPECT_FALSE(obj("Fill").activeSelf());
  press();
  steps(75);
  EXPECT_TRUE(obj("Busy").activeSelf());
  EXPECT_TRUE(obj("Fill").activeSelf());
  expectFill(0.5f);
  steps(30);
  expectFill(0.7f);
  release();
  EXPECT_FALSE(obj("Busy").activeSelf());
  EXPECT_FALSE(obj("Fill").activeSelf()) << "the count started over";
}

// With a blip, a quick tap answers without latching: the button sinks while pressed, the fill
// jumps to the blip and drains down to the count; a new press starts from the blip again,
// not from what an earlier hold left draining.
TEST_F(HoldGaugeTest, ABlipAnswersATapAndDrainsDownToTheCount) {
  comp<HoldGauge>("Button", "HoldGauge")->blip = 0.3f;
  const float drain = HoldGauge::kDrain;
  press();
  EXPECT_FLOAT_EQ(obj("Button").get()->drawnScale, HoldGauge::kSink);
  expectFill(0.3f);
  release();
  EXPECT_FLOAT_EQ(obj("Button").get()->drawnScale, 1);
  EXPECT_EQ(hold_->timer, 0);
  expectFill(0.3f);
  frame(0.5f);
  expectFill(0.3f - 0.5f * drain);
  frame(0.5f);
  EXPECT_FALSE(obj("Fill").activeSelf()) << "drained empty";
  EXPECT_EQ(hold_->wakeup, 0);

  press();
  steps(140);
  expectFill(140.f / TouchObjects::kWakeSteps);
  release();
  frame(0.5f);
  expectFill(140.f / TouchObjects::kWakeSteps - 0.5f * drain);
  press();
  expectFill(0.3f);
}

TEST_F(HoldGaugeTest, FullAtTheLatchAndStaysFull) {
  press();
  steps(TouchObjects::kWakeSteps);
  EXPECT_EQ(hold_->wakeup, 1);
  EXPECT_FALSE(obj("Busy").activeSelf()) << "done working while still held";
  expectFill(1);
  release();
  expectFill(1);
  EXPECT_TRUE(obj("Fill").activeSelf());
}

}  // namespace
}  // namespace pz::test
