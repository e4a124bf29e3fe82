// The desktop's game-service account: its best scores and unlocks live in the game's store
// and outlast the run, and its leaderboard and achievement screens show them over the game.
#include "platform/local_game_account.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "game/services/gpgs_ids.h"
#include "game/settings.h"
#include "platform/game_service_client.h"
#include "platform/service_pump.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

// The name from the table, not the issued value. It is also part of the name of the board's button
// in the list of leaderboards.
constexpr const char* kBoard = "leaderboard_highest_iq_account";

// Joins the real client to the desktop account, which takes the place of the service. start() can
// be called again for a second run: the account object stays, but gets the new engine's store.
class AccountTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    pump.add(client);
    pump.add(account);
    start();
  }
  void start() {
    launch();
    // The store belongs to the engine just launched, so it is attached anew in each run, and
    // before the sign-in and the reports that follow.
    account.attach(&store());
    pump.attach(*engine_);
    loadEmpty();
    client.activate();
    client.authenticate(nullptr);
    frame();
    ASSERT_TRUE(client.isAuthenticated());
  }
  // An object without a Label gives "", which then fails the comparison with the text expected.
  std::string text(const std::string& name) {
    ObjRef o = object(name);
    auto* l = o.component<Label>();
    return l ? l->text : "";
  }

  // The account and the client are built from the same table, so a name means the same to both. It
  // is declared first because both need it, and the client comes after the account it talks to.
  ServiceIds ids = GPGSIds::table(Settings::defaultGameServiceIds());
  LocalGameAccount account{ids};
  GameServiceClient client{account, ids};
  ServicePump pump;
};

TEST_F(AccountTest, TheBestScoreOnlyRisesAndOutlastsTheRunWithTheUnlocks) {
  // Before the first post there is no best score at all, which is not the same as a best of 0.
  EXPECT_EQ(account.best(kBoard), std::nullopt);
  // The last post, 50, is below the 55 before it, so keeping the latest value and not the highest
  // would show up here.
  for (int64_t v : {40, 55, 50}) {
    client.reportScore(kBoard, v, nullptr);
    frame();
  }
  client.reportProgress(GPGSIds::achievement_embryo_overgrowth, 100);
  client.reportProgress(GPGSIds::achievement_developed_intellect, 50);
  frame();
  EXPECT_EQ(account.best(kBoard), 55);
  EXPECT_TRUE(account.unlocked(GPGSIds::achievement_embryo_overgrowth));
  EXPECT_FALSE(account.unlocked(GPGSIds::achievement_developed_intellect))
      << "half done is not unlocked";
  start();
  // This is read through the second engine's store, to which start() attached the account, so the
  // 55 had to be kept from one launch to the next.
  EXPECT_EQ(account.best(kBoard), 55);
  EXPECT_TRUE(account.unlocked(GPGSIds::achievement_embryo_overgrowth));
}

TEST_F(AccountTest, TheLeaderboardScreenShowsTheBestAndClosesWithItsButton) {
  client.reportScore(kBoard, 42, nullptr);
  client.showLeaderboard(kBoard);
  // One frame is enough for the posted score and the opened screen, so the screen already shows
  // 42.
  frame();
  EXPECT_TRUE(object(LocalGameAccount::kLeaderboardScreen).visible());
  EXPECT_EQ(text("LeaderboardScore"), "42");
  tap(LocalGameAccount::kCloseName);
  EXPECT_FALSE(find(LocalGameAccount::kLeaderboardScreen));
  EXPECT_EQ(account.screen(), std::nullopt);
}

TEST_F(AccountTest, TheListOfLeaderboardsLeadsToEachBoard) {
  client.showAllLeaderboards();
  frame();
  EXPECT_TRUE(object(LocalGameAccount::kLeaderboardsScreen).visible());
  tap(std::string("Leaderboard:") + kBoard);
  // The button leads to another screen, and the extra frame lets it be drawn before it is looked
  // for.
  frame();
  EXPECT_FALSE(find(LocalGameAccount::kLeaderboardsScreen));
  EXPECT_TRUE(object(LocalGameAccount::kLeaderboardScreen).visible());
  EXPECT_TRUE(object("LeaderboardEmpty").visible()) << "nothing posted yet";
}

TEST_F(AccountTest, AnOpenScreenStaysOverTheNextScene) {
  client.reportProgress(GPGSIds::achievement_embryo_overgrowth, 100);
  client.showAchievements();
  frame();
  EXPECT_EQ(text("AchievementsCount"), "1\u00a0of 4\u00a0unlocked");  // a number keeps its word
  // Loading replaces the scene under the screen. The account remembers which screen is open and
  // puts it up again in the frame that follows.
  loadEmpty("other");
  frame();
  EXPECT_TRUE(object(LocalGameAccount::kAchievementsScreen).visible());
  EXPECT_EQ(account.screen(), ServiceScreen::Achievements);
}

TEST_F(AccountTest, RefusedReportsChangeNothing) {
  account.acceptReports = false;
  // Starts as true, so false below shows that the refusal reached the caller.
  bool ok = true;
  client.reportScore(kBoard, 70, [&](bool a) { ok = a; });
  client.reportProgress(GPGSIds::achievement_ultimate_mind, 100);
  frame();
  EXPECT_FALSE(ok);
  // Still no value, and not 0: a refused first post must leave no trace in the account.
  EXPECT_EQ(account.best(kBoard), std::nullopt);
  EXPECT_FALSE(account.unlocked(GPGSIds::achievement_ultimate_mind));
}

}  // namespace
}  // namespace pz::test
