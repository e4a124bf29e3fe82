// The game service of a machine without one: never signed in, answers one poll later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_services.h"

namespace pz::test {
namespace {

// Pins down when the offline client answers: a request is held through one poll() and refused in
// the next, once, and never inside the request itself. The client can also stand in as the
// process-wide one.
TEST(OfflineGameServices, RefusesTheSignInAtTheNextPollNotInsideTheRequest) {
  OfflineGameServices s;
  s.activate();
  EXPECT_TRUE(s.activated());
  int answers = 0;
  bool ok = true;
  s.authenticate([&](const SignInResult& r) {
    ++answers;
    ok = r.ok;
  });
  EXPECT_EQ(answers, 0);
  s.poll();  // the frame of the request
  EXPECT_EQ(answers, 0);
  s.poll();  // the next frame
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(s.isAuthenticated());
  s.poll();
  EXPECT_EQ(answers, 1) << "one answer per request";
  EXPECT_EQ(s.pending(), 0u);
}

// The score fails in the second poll, and its answer asks to sign in. That new request is held
// through the third poll and answered in the fourth, so a chain of requests cannot finish within a
// single poll.
TEST(OfflineGameServices, FailsScorePostsAndKeepsRequestsMadeInsideAnAnswerForLater) {
  OfflineGameServices s;
  std::vector<std::string> heard;
  s.reportScore("leaderboard_highest_iq_account", 80, [&](bool accepted) {
    heard.push_back(accepted ? "accepted" : "failed");
    s.authenticate([&](const SignInResult&) { heard.push_back("signin"); });
  });
  s.reportProgress("achievement_embryo_overgrowth", 100);  // no account: goes nowhere
  s.poll();
  s.poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"failed"}));
  s.poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"failed"}));
  s.poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "signin"}));
}

TEST(OfflineGameServices, TheProcessClientCanBeReplacedAndRestored) {
  OfflineGameServices mine;
  GameServices& before = gameServices();
  useGameServices(&mine);
  EXPECT_EQ(&gameServices(), &mine);
  // Null brings back the client that was in use before.
  useGameServices(nullptr);
  EXPECT_EQ(&gameServices(), &before);
}

}  // namespace
}  // namespace pz::test
