// The desktop's rewarded video in a real stage: only a video watched to its end pays.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/core/keys.h"
#include "platform/adverts.h"
#include "platform/local_adverts.h"
#include "platform/service_pump.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

class LocalVideoRewardTest : public ServicesTest {
 protected:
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
  wait(timing.videoSeconds + 1);
  EXPECT_EQ(store().getInt(keys::Score), 3);
}

// A quick click (press and release before the next frame) on Close closes it too.
TEST_F(LocalVideoRewardTest, QuickClickOnCloseClosesIt) {
  store().setInt(keys::Score, 3);
  tap("Boost");
  wait(1);
  ObjRef close = object(LocalAdverts::kCloseName);
  engine_->input().setFingers({engine_->view().toScreen(world().worldPosition(close))});
  engine_->input().setFingers({});
  frame();
  EXPECT_FALSE(ads.playing());
  wait(timing.videoSeconds + 1);
  EXPECT_EQ(store().getInt(keys::Score), 3);
}

TEST_F(LocalVideoRewardTest, WatchedToTheEndPays) {
  store().setInt(keys::Score, 3);
  tap("Boost");
  wait(timing.videoSeconds + 0.5);
  EXPECT_EQ(store().getInt(keys::Score), 13);
}

}  // namespace
}  // namespace pz::test
