// The game-service client: answers from the next frame on, one send per changed report,
// retries of refused values, shared sign-ins and a fresh start for each run.
#include "platform/game_service_client.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/services/gpgs_ids.h"
#include "game/settings.h"
#include "platform/service_pump.h"
#include "services_fixture.h"

namespace pz::test {
namespace {

// The service on the other side: it answers at once, and counts what reaches it.
class FakeService : public GameServiceBackend {
 public:
  // The answer is given before this call returns, so a delay seen by the tests comes from the
  // client and not from the service.
  void signIn(std::function<void(const SignInResult&)> done) override {
    ++signIns;
    done(SignInResult{signInOk, {"Player", "local-1", false}});
  }
  void submitScore(const ServiceId& board, int64_t value, std::function<void(bool)> done) override {
    // The value is noted before the answer is given, so refused sends are counted as well as
    // accepted ones.
    scores.push_back(value);
    boardValues.push_back(board.value);
    done(accept);
  }
  void submitProgress(const ServiceId& a, double percent, std::function<void(bool)> done) override {
    // Progress is noted under the name from the table, while scores above note the issued value.
    progress.push_back(a.name);
    done(accept);
  }
  void openScreen(ServiceScreen screen, const ServiceId*) override { screens.push_back(screen); }

  bool signInOk = true;
  // Read at the moment of each send, so a test can switch it between two reports to have one
  // refused and the next accepted.
  bool accept = true;
  int signIns = 0;
  std::vector<int64_t> scores;
  std::vector<std::string> boardValues;
  std::vector<std::string> progress;
  std::vector<ServiceScreen> screens;
};

// The name the game uses. The table turns it into the issued value, LOCAL-LEADERBOARD1 with the
// default settings.
constexpr const char* kBoard = "leaderboard_highest_iq_account";

// Puts the real client between the fake service and a running engine. The client and pump are
// members, so they live through a second start() and show what a new run resets and what it keeps.
class ClientTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The client is added once, here and not in start(), so that a second run does not add it
    // again.
    pump.add(client);
    start();
  }
  // A new run of the game: a new engine, the client hooked into it.
  void start() {
    // The order matters: launch makes the engine that the pump is attached to, and the scene is
    // loaded once the client is hooked in.
    launch();
    pump.attach(*engine_);
    loadEmpty();
  }
  // The answer arrives during a frame, so frame() has to come before the check. A failed ASSERT
  // leaves only this helper, and the test that called it carries on.
  void signIn() {
    client.activate();
    client.authenticate(nullptr);
    frame();
    ASSERT_TRUE(client.isAuthenticated());
  }

  FakeService service;
  // Built from service, which is therefore declared above it: members are made in order and
  // destroyed in reverse.
  GameServiceClient client{service, GPGSIds::table(Settings::defaultGameServiceIds())};
  ServicePump pump;
};

TEST_F(ClientTest, AnswersComeOnTheNextFrameHoweverOftenTheGamePolls) {
  client.activate();
  std::vector<SignInResult> heard;
  client.authenticate([&](const SignInResult& r) { heard.push_back(r); });
  // Polling by hand, twice within the frame of the request, must not bring the answer forward.
  client.poll();
  client.poll();
  EXPECT_TRUE(heard.empty()) << "an answer never comes inside the frame of its request";
  EXPECT_FALSE(client.isAuthenticated());
  frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].ok);
  EXPECT_EQ(heard[0].player.id, "local-1");
  EXPECT_TRUE(client.isAuthenticated());
  client.poll();
  frame();
  EXPECT_EQ(heard.size(), 1u) << "one answer per request";
}

TEST_F(ClientTest, SignInsAskedWhileOneIsUnderwayShareItsAnswer) {
  client.activate();
  int answers = 0;
  // Adding r.ok counts only successful answers, so the 3 expected below means that each of the
  // three callers was told yes, though the service was asked once.
  for (int i = 0; i < 3; ++i) client.authenticate([&](const SignInResult& r) { answers += r.ok; });
  frame();
  EXPECT_EQ(service.signIns, 1);
  EXPECT_EQ(answers, 3);
  client.authenticate([&](const SignInResult& r) { answers += r.ok; });
  frame();
  EXPECT_EQ(service.signIns, 1) << "a signed-in client answers from what it knows";
  EXPECT_EQ(answers, 4);
}

TEST_F(ClientTest, ASignInBeforeActivationIsRefusedWithAnError) {
  // Starts as true, so that false further down proves the callback ran.
  bool ok = true;
  client.authenticate([&](const SignInResult& r) { ok = r.ok; });
  frame();
  EXPECT_FALSE(ok);
  EXPECT_EQ(service.signIns, 0);
  EXPECT_EQ(mentioned("before the client was activated"), 1);
}

TEST_F(ClientTest, EveryFrameReportsOfOneValueSendItOnceAndEachGetsItsAnswer) {
  signIn();
  int accepted = 0;
  // Thirty frames report the same 42: the client counts 30 reports and gives 30 answers but sends
  // once. The progress report follows the same rule.
  for (int f = 0; f < 30; ++f) {
    client.reportScore(kBoard, 42, [&](bool ok) { accepted += ok; });
    client.reportProgress(GPGSIds::achievement_embryo_overgrowth, 100);
    frame();
  }
  EXPECT_EQ(service.scores, (std::vector<int64_t>{42}));
  EXPECT_EQ(service.boardValues, (std::vector<std::string>{"LOCAL-LEADERBOARD1"}))
      << "the service hears the issued value";
  EXPECT_EQ(service.progress.size(), 1u);
  EXPECT_EQ(accepted, 30);
  EXPECT_EQ(client.scoreReports(kBoard).count, 30);
  EXPECT_EQ(client.scoreReports(kBoard).sent, 1);
  client.reportScore(kBoard, 43, nullptr);
  // No frame has run since the report, so the send happens inside reportScore itself; only the
  // answer waits for the next frame.
  EXPECT_EQ(service.scores, (std::vector<int64_t>{42, 43})) << "a changed value goes out at once";
  EXPECT_EQ(client.scoreReports(kBoard).last, 43);
}

TEST_F(ClientTest, ARefusedValueIsSentAgainWhenItChangesOrASecondLater) {
  signIn();
  service.accept = false;
  std::vector<bool> heard;
  auto report = [&](int64_t v) {
    client.reportScore(kBoard, v, [&](bool ok) { heard.push_back(ok); });
  };
  report(50);
  frame();
  // The second 50 gets its refusal from the client, and the service still has seen one send.
  report(50);
  frame();
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  EXPECT_EQ(service.scores.size(), 1u)
      << "an unchanged refused value waits before it is tried again";
  service.accept = true;
  // 51 differs from the refused 50, so it goes out without waiting for the retry time.
  report(51);
  frame();
  EXPECT_EQ(service.scores, (std::vector<int64_t>{50, 51}));
  EXPECT_EQ(heard.back(), true);

  service.accept = false;
  report(60);
  frame();
  service.accept = true;
  // The other way to a retry: the value stays 60 but kRetrySeconds pass, so 60 reaches the service
  // twice, refused and then accepted.
  wait(GameServiceClient::kRetrySeconds);
  report(60);
  frame();
  EXPECT_EQ(service.scores, (std::vector<int64_t>{50, 51, 60, 60}));
  EXPECT_EQ(heard.back(), true);
}

TEST_F(ClientTest, SignedOutNothingIsSentAndScreensStayShut) {
  bool ok = true;
  client.reportScore(kBoard, 5, [&](bool a) { ok = a; });
  client.reportProgress(GPGSIds::achievement_ultimate_mind, 100);
  client.showAchievements();
  frame();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(service.scores.empty());
  EXPECT_TRUE(service.progress.empty());
  EXPECT_TRUE(service.screens.empty());
  EXPECT_EQ(client.screensOpened(ServiceScreen::Achievements), 0);
  EXPECT_EQ(client.scoreReports(kBoard).count, 1) << "the game's report is counted all the same";
}

TEST_F(ClientTest, UnknownIdentifiersAreRefusedAndNamed) {
  signIn();
  bool ok = true;
  client.reportScore("leaderboard_of_nothing", 5, [&](bool a) { ok = a; });
  client.reportProgress(kBoard, 100);  // a leaderboard is no achievement
  client.showLeaderboard("leaderboard_of_nothing");
  frame();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(service.scores.empty() && service.progress.empty() && service.screens.empty());
  // Both the report and the request to show the board name the unknown leaderboard, which makes
  // two mentions.
  EXPECT_EQ(mentioned("no leaderboard named leaderboard_of_nothing"), 2);
  EXPECT_EQ(mentioned("no achievement named leaderboard_highest_iq_account"), 1);
}

TEST_F(ClientTest, ANewRunStartsSignedOutAndSendsAfresh) {
  signIn();
  client.reportScore(kBoard, 42, nullptr);
  bool late = false;
  client.reportScore(kBoard, 42, [&](bool) { late = true; });  // its answer is due next frame
  // No frame has run since the report above, so its answer is still waiting when the new run
  // begins.
  start();
  EXPECT_FALSE(client.isAuthenticated());
  frame();
  EXPECT_FALSE(late) << "an answer for the old run goes nowhere";
  signIn();
  client.reportScore(kBoard, 42, nullptr);
  // The first run sent 42 once, as its second report was a repeat. The new run has forgotten that
  // and sends 42 again, so there are two sends for three reports.
  EXPECT_EQ(service.scores, (std::vector<int64_t>{42, 42}));
  EXPECT_EQ(client.scoreReports(kBoard).count, 3) << "the game's reports are counted across runs";
}

}  // namespace
}  // namespace pz::test
