// The desktop's rewarded video in a real stage: only a video watched to its end pays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/parts/visuals.h"
#include "engine/store/store.h"
#include "game/i18n/localization.h"
#include "game/core/keys.h"
#include "platform/adverts.h"
#include "platform/local_adverts.h"
#include "platform/service_pump.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

class LocalVideoRewardTest : public ServicesTest {
 protected:
  // The adverts join the pump before launch, but attach needs the engine that launch creates. The
  // wait is three frames longer than readyAfter (0.05 s at 60 frames a second), so each test
  // starts with a video ready.
  void SetUp() override {
    ServicesTest::SetUp();
    pump.add(ads);
    launch();
    pump.attach(*engine_);
    useAdverts(&ads);
    load("Stage1");
    wait(timing.readyAfter + 0.05);
    ASSERT_TRUE(ads.isReady(kRewardedVideo));
  }
  void TearDown() override {
    useAdverts(nullptr);
    ServicesTest::TearDown();
  }
  // Has to be declared before ads, because members are initialised in declaration order and ads is
  // built from it.
  LocalAdverts::Timing timing;
  LocalAdverts ads{timing};
  ServicePump pump;
};

TEST_F(LocalVideoRewardTest, ClosedEarlyPaysNothing) {
  store().setInt(keys::Score, 3);
  tap("Boost");
  ASSERT_TRUE(ads.playing());
  wait(1);
  tap(LocalAdverts::kCloseName);
  EXPECT_FALSE(ads.playing());
  // Runs past the video's full length, so a reward still being counted down after the close would
  // show in the score.
  wait(timing.videoSeconds + 1);
  EXPECT_EQ(store().getInt(keys::Score), 3);
}

// A quick click (press and release before the next frame) on Close closes it too.
TEST_F(LocalVideoRewardTest, QuickClickOnCloseClosesIt) {
  store().setInt(keys::Score, 3);
  tap("Boost");
  wait(1);
  ObjRef close = object(LocalAdverts::kCloseName);
  // Press and release are set with no frame between them, unlike tap(), so the game first sees the
  // click when the finger is already up.
  engine_->input().setFingers({engine_->view().toScreen(world().worldPosition(close))});
  engine_->input().setFingers({});
  frame();
  EXPECT_FALSE(ads.playing());
  wait(timing.videoSeconds + 1);
  EXPECT_EQ(store().getInt(keys::Score), 3);
}

// The video's screen speaks the player's language.
TEST_F(LocalVideoRewardTest, ItsScreenIsInThePlayersLanguage) {
  if (auto* loc = Localization::of(world())) loc->setLanguage("JA");
  tap("Boost");
  frame();
  std::vector<std::string> texts;
  for (ObjRef r : world().allObjects())
    if (auto* l = r.component<Label>()) texts.push_back(l->text);
  for (const char* want : {"リワード動画", "最後まで見るとごほうびがもらえます。", "閉じる"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
}

TEST_F(LocalVideoRewardTest, WatchedToTheEndPays) {
  store().setInt(keys::Score, 3);
  tap("Boost");
  wait(timing.videoSeconds + 0.5);
  // The half second covers the frames after the video's end. The score goes from 3 to 13, so a
  // full view pays 10.
  EXPECT_EQ(store().getInt(keys::Score), 13);
}

}  // namespace
}  // namespace pz::test
