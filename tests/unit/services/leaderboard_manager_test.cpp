// The game's score posts through the service: each answer writes its log lines, a refused
// post is tried again once the score changes, and the offline path needs the scene's
// notice object.
#include "game/services/leaderboard_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/core/keys.h"
#include "game/services/leaderboard_view.h"
#include "game/services/service_stack.h"
#include "platform/game_service_client.h"
#include "platform/local_game_account.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

// Runs the game's manager over the whole service stack in its scripted mode, with the test
// device's clock. The stack is attached after launch, which makes the engine, and before the scene
// is loaded.
class ManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    launch();
    stack = std::make_unique<ServiceStack>(ServiceStack::Mode::Scripted, Settings{},
                                           [this] { return device.now(); });
    stack->attach(*engine_);
    loadEmpty();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the stack is attached to the engine, so it goes before the base
    // class clears up.
    stack.reset();
    ServicesTest::TearDown();
  }
  void signIn() {
    store().setInt(keys::HasPlayed, 1);
    LeaderboardManager::AuthenticateToSocialPlatform(*engine_->world());
    frame();
    ASSERT_TRUE(stack->client().isAuthenticated());
  }
  // Counts what the client passed on to the service, not how often the game called ReportScore.
  int sent() const { return stack->client().scoreReports(LeaderboardView::leaderBoardID).sent; }

  std::unique_ptr<ServiceStack> stack;
};

TEST_F(ManagerTest, ARefusedScoreLogsItsFailureAndGoesOutAgainOnceItChanges) {
  signIn();
  // Set after signing in, so that only the reports are refused.
  stack->account().acceptReports = false;
  LeaderboardManager::ReportScore(50, LeaderboardView::leaderBoardID);
  EXPECT_EQ(logged("Failed to report score"), 0) << "the answer comes on the next frame";
  frame();
  EXPECT_EQ(logged("Failed to report score"), 1);
  // The score line is written for a refused post too, so it does not tell whether the score was
  // taken.
  EXPECT_EQ(logged("New Score:50"), 1);
  // The account would now accept, but 50 is unchanged and one frame is shorter than the retry
  // wait. Nothing is sent, sent() stays at 1 and the old refusal is not logged again.
  stack->account().acceptReports = true;
  LeaderboardManager::ReportScore(50, LeaderboardView::leaderBoardID);
  frame();
  EXPECT_EQ(logged("Failed to report score"), 1)
      << "the same refusal of the same score is logged once";
  EXPECT_EQ(sent(), 1);
  // A changed score does not wait: it is the second send, it is accepted, and 51 becomes the
  // account's best.
  LeaderboardManager::ReportScore(51, LeaderboardView::leaderBoardID);
  frame();
  EXPECT_EQ(sent(), 2);
  EXPECT_EQ(logged("Reported score successfully"), 1);
  EXPECT_EQ(logged("New Score:51"), 1);
  EXPECT_EQ(stack->account().best(LeaderboardView::leaderBoardID), 51);
}

TEST_F(ManagerTest, OfflineWithoutTheNoticeObjectItSaysWhatIsMissing) {
  store().setInt(keys::HasPlayed, 1);
  // The network is taken away before the call, so the request takes the offline path.
  device.net = Reachability::None;
  LeaderboardManager::ShowAchievement(*engine_->world());
  frame();
  EXPECT_EQ(logged("No internet connection !"), 1);
  // The fixture's scene is empty, so there is no notice object to show and the log names the one
  // that is missing.
  EXPECT_EQ(mentioned("no shown SocialPluginController"), 1);
  EXPECT_FALSE(stack->client().isAuthenticated());
}

}  // namespace
}  // namespace pz::test
