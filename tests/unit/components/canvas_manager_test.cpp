// CanvasManager: the notice flashes at full opacity, fades after a second and switches off.
#include "game/services/canvas_manager.h"

#include "engine/core/parts/visuals.h"
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

class NoticeTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    load(R"({"id": "notice", "name": "Notice", "components": [
               {"class": "CanvasGroup", "alpha": 0.3}, {"class": "CanvasManager"}],
             "children": [{"id": "panel", "name": "NoticePanel", "components": [{"class": "Panel"}]},
                          {"id": "text", "name": "NoticeText", "components": [{"class": "Label", "text": "!"}]}]})");
    manager_ = comp<CanvasManager>("Notice", "CanvasManager");
    group_ = comp<CanvasGroup>("Notice", "CanvasGroup");
  }
  bool on() { return obj("NoticePanel").activeSelf() && obj("NoticeText").activeSelf(); }
  bool off() { return !obj("NoticePanel").activeSelf() && !obj("NoticeText").activeSelf(); }
  CanvasManager* manager_ = nullptr;
  CanvasGroup* group_ = nullptr;
};

TEST_F(NoticeTest, FlashesThenFadesOverTwoSeconds) {
  EXPECT_TRUE(off()) << "hidden from the scene's start";
  EXPECT_TRUE(obj("Notice").activeSelf()) << "the object itself stays shown";
  manager_->fadeOutCanvas();
  EXPECT_TRUE(on());
  EXPECT_EQ(group_->alpha, 1);
  wait(1);
  EXPECT_NEAR(group_->alpha, 1, 0.02);
  wait(1);
  EXPECT_NEAR(group_->alpha, 0.5, 0.02);
  wait(0.9);
  EXPECT_NEAR(group_->alpha, 0.05, 0.02);
  EXPECT_TRUE(on());
  wait(0.2);
  EXPECT_EQ(group_->alpha, 0);
  EXPECT_TRUE(off());
  EXPECT_EQ(manager_->routineCount(), 0);
}

TEST_F(NoticeTest, ASecondCallRestartsAtFullAndBothFadesRunTheirCourse) {
  manager_->fadeOutCanvas();
  wait(1.5);
  EXPECT_NEAR(group_->alpha, 0.75, 0.02);
  manager_->fadeOutCanvas();
  EXPECT_EQ(group_->alpha, 1);
  // The first fade goes on at -0.5 a second; a second later the second one starts from
  // what is left (0.5) and takes it away at -0.25 a second, on top of the first.
  wait(0.9);
  EXPECT_NEAR(group_->alpha, 0.55, 0.02);
  wait(0.5);
  EXPECT_NEAR(group_->alpha, 0.2, 0.03);
  EXPECT_EQ(manager_->routineCount(), 2);
  wait(0.15);  // the first fade has run its two seconds: exactly 0, panel off
  EXPECT_EQ(manager_->routineCount(), 1);
  EXPECT_TRUE(off());
  // The second goes on below 0 until its own two seconds are up.
  wait(1);
  EXPECT_NEAR(group_->alpha, -0.26, 0.03);
  wait(0.6);
  EXPECT_EQ(manager_->routineCount(), 0);
  EXPECT_EQ(group_->alpha, 0);
  EXPECT_TRUE(off());
}

TEST_F(NoticeTest, FadeTakesTenTimesAsLongAtATenthOfTheTimeScale) {
  engine_->time().timeScale = 0.1f;
  manager_->fadeOutCanvas();
  wait(29.5);
  EXPECT_GT(group_->alpha, 0);
  EXPECT_TRUE(on());
  wait(1);
  EXPECT_EQ(group_->alpha, 0);
  EXPECT_TRUE(off());
}

TEST_F(NoticeTest, FadesToAnyTarget) {
  manager_->fadeOutCanvas();
  manager_->stopAllRoutines();
  manager_->startRoutine(manager_->FadeOutThreeD(0.4f, false, 0.5f));
  wait(0.6);
  EXPECT_EQ(group_->alpha, 0.4f);
  EXPECT_TRUE(on()) << "not asked to vanish";
}

struct NoticeCase {
  std::string name;
  std::string components;
  std::string error;
};

class NoticeCheck : public ComponentTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeCheck, RefusesANoticeItCannotSwitch) {
  std::string error =
      loadError(R"({"id": "n", "name": "N", "components": [)" + GetParam().components + "]}");
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeCheck,
    ::testing::Values(
        NoticeCase{"NoGroup", R"({"class": "CanvasManager"})", "needs a CanvasGroup"},
        NoticeCase{"DrawsItself",
                   R"({"class": "CanvasGroup"}, {"class": "Panel"}, {"class": "CanvasManager"})",
                   "put the notice's panel"}),
    caseName<NoticeCase>);

}  // namespace
}  // namespace pz::test
