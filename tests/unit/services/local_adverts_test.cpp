// The desktop's rewarded video: ready a moment after initialise, a countdown over the game
// in real time that ends finished, or skipped when closed, and that carries on across a
// scene change.
#include "platform/local_adverts.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/parts/visuals.h"
#include "platform/service_pump.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

// Hooks the adverts into a running engine through the pump. Results are collected in a list and
// not in a single value, so that a video reporting twice would be noticed.
class LocalAdvertsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    pump.add(ads);
    launch();
    pump.attach(*engine_);
    loadEmpty();
  }
  // Shows a video; the result lands in `result`.
  void show() {
    ads.show(kRewardedVideo, [this](AdResult r) { results.push_back(r); });
  }
  // The id has the seven digits that validGameId asks for, and the extra 0.05 s keeps the check
  // clear of the exact moment of readiness.
  void becomeReady() {
    ads.initialize("5912358");
    wait(timing.readyAfter + 0.05);
    ASSERT_TRUE(ads.isReady(kRewardedVideo));
  }

  // Declared before ads, which is built from it. The tests take their waits from the same values,
  // so they follow a change of the defaults, apart from the countdown digits written out below.
  LocalAdverts::Timing timing;
  LocalAdverts ads{timing};
  ServicePump pump;
  std::vector<AdResult> results;
};

TEST_F(LocalAdvertsTest, AVideoIsReadyAMomentAfterTheFirstInitialise) {
  EXPECT_FALSE(ads.isReady(kRewardedVideo));
  ads.initialize("5912358");
  EXPECT_FALSE(ads.isReady(kRewardedVideo)) << "the SDK is still starting";
  wait(timing.readyAfter / 2);
  ads.initialize("5912358");  // the next scene's initialise does not start the wait again
  // If the second initialise had started the wait again, only half of it and 0.05 s would have
  // passed by now and no video would be ready.
  wait(timing.readyAfter / 2 + 0.05);
  EXPECT_TRUE(ads.isReady(kRewardedVideo));
  EXPECT_FALSE(ads.isReady("interstitial")) << "only the rewarded placement exists";
}

TEST_F(LocalAdvertsTest, AGameIdThatIsNotSevenDigitsNeverGetsAVideo) {
  // An empty id, six digits, eight digits, and seven characters with a letter among them. Each
  // refusal leaves one line in the log, hence the 4 below.
  for (const char* id : {"", "591235", "59123589", "59123a8"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(LocalAdverts::validGameId(id));
    ads.initialize(id);
  }
  wait(timing.readyAfter * 2);
  EXPECT_FALSE(ads.isReady(kRewardedVideo));
  EXPECT_EQ(mentioned("is not a 7-digit number"), 4);
}

TEST_F(LocalAdvertsTest, ShowingWhileNotReadyFailsOnTheNextFrameWithoutAScreen) {
  show();
  EXPECT_TRUE(results.empty());
  // The failure is held back until the next frame, like any other result, so a caller never hears
  // it from inside show().
  frame();
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed}));
  EXPECT_FALSE(find(LocalAdverts::kScreenName));
  EXPECT_EQ(ads.shown(), 0);
}

TEST_F(LocalAdvertsTest, SittingThroughTheCountdownFinishesItInRealTimeWhateverTheTimeScale) {
  becomeReady();
  // Measured in game time, the countdown would run at a tenth of its speed and be far from its end
  // after the waits below.
  engine_->time().timeScale = 0.1f;  // an energy panel slows the game, not the video
  show();
  frame();
  ObjRef screen = object(LocalAdverts::kScreenName);
  EXPECT_TRUE(screen.visible());
  EXPECT_EQ(object(LocalAdverts::kCountdownName).component<Label>()->text, "5");
  EXPECT_FALSE(ads.isReady(kRewardedVideo)) << "one video at a time";
  wait(timing.videoSeconds - 0.5);
  EXPECT_TRUE(results.empty());
  // Half a second is left and the label reads 1, so the countdown rounds up and does not show 0
  // while the video is running.
  EXPECT_EQ(object(LocalAdverts::kCountdownName).component<Label>()->text, "1");
  // Half a second was left, so this goes 0.1 s past the end.
  wait(0.6);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Finished}));
  EXPECT_FALSE(find(LocalAdverts::kScreenName));
  EXPECT_FALSE(ads.isReady(kRewardedVideo)) << "the next video is still loading";
  // Finishing a video starts the reload time, after which the next can be shown without another
  // initialise.
  wait(timing.reloadSeconds + 0.05);
  EXPECT_TRUE(ads.isReady(kRewardedVideo));
}

TEST_F(LocalAdvertsTest, ClosingTheVideoEarlySkipsIt) {
  becomeReady();
  show();
  wait(1);
  tap(LocalAdverts::kCloseName);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Skipped}));
  EXPECT_FALSE(find(LocalAdverts::kScreenName));
  // Goes past the moment at which the video would have ended, so a countdown still running would
  // add a second result.
  wait(timing.videoSeconds);
  EXPECT_EQ(results.size(), 1u) << "a closed video reports once";
}

TEST_F(LocalAdvertsTest, TheVideoCarriesOnOverTheNextScene) {
  becomeReady();
  show();
  wait(2);
  loadEmpty("other");
  // The new scene has no screen of its own; the frame gives the adverts their turn to draw it
  // again.
  frame();
  EXPECT_TRUE(object(LocalAdverts::kScreenName).visible()) << "drawn again over the new scene";
  // Two seconds and two frames of 1/60 s are taken off: for a video of 5 s that leaves about 2.97
  // s, give or take 0.05. Loading a scene must not start the countdown again.
  EXPECT_NEAR(ads.remaining(), timing.videoSeconds - 2 - 2.0 / 60, 0.05);
  wait(timing.videoSeconds - 2);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Finished}));
}

TEST_F(LocalAdvertsTest, ANewRunForgetsTheSdkAndTheVideoItPlayed) {
  becomeReady();
  show();
  // The new run begins in the middle of the video. The same ads object is attached to the new
  // engine, so it has to drop the video and the readiness itself.
  launch();
  pump.attach(*engine_);
  loadEmpty();
  wait(timing.videoSeconds + 1);
  EXPECT_TRUE(results.empty()) << "the process that played it is gone";
  EXPECT_FALSE(ads.isReady(kRewardedVideo)) << "not initialised in this run";
}

}  // namespace
}  // namespace pz::test
