// The menu controller on the shipped menu scene: gates and clips by IQ, the game-service
// reports, write-back of its keys, the welcome bonus, the information panel.
#include "game/menu/game_centr.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/parts/animator.h"
#include "engine/core/parts/visuals.h"
#include "game/core/keys.h"
#include "game/menu/welcome_day.h"
#include "menu_fixture.h"

namespace pz::test {
namespace {

// Runs the menu controller inside the shipped main scene and checks what a player and the store
// would see. A test seeds the store, the clock or the game service first and then calls load(),
// which also runs one frame, so start-up values must be in place before it. After that the
// controller works from its own cached score, IQ and NB and writes them back to the store, which
// is why later changes go through centr(). Results are read from object flags, labels, store keys
// and the number of times a line was logged.
constexpr const char* kAchievements[] = {
    "achievement_embryo_overgrowth", "achievement_developed_intellect",
    "achievement_in_pursuit_of_quandor", "achievement_ultimate_mind"};

class GameCentrTest : public MenuTest {
 protected:
  void SetUp() override {
    // The base SetUp launches the game over a fresh folder, so it has to run before the store is
    // written.
    MenuTest::SetUp();
    // Not the first run: the language panel's bonus stays out of these balances.
    store().setInt(keys::IsFirst, 1);
  }
  GameCentr& centr() { return part<GameCentr>("GameCentr"); }
};

// ------------------------------------------------------------------ gates and clips

struct GateCase {
  int iq;
  int open;          // gates shown: 0 .. 3
  const char* clip;  // "" when none plays
  int reports;       // achievements reached, each reported every frame
};

class Gates : public GameCentrTest, public ::testing::WithParamInterface<GateCase> {};

// For IQ 80 the row says two gates, level3 and two reports: the 40 and 80 buttons show, Need120
// stays, and the log has two lines.
TEST_P(Gates, OpenOnTheFirstFramePlayTheTierClipAndSayOnceWhatCannotBeSent) {
  const GateCase& c = GetParam();
  store().setInt(keys::IQ, c.iq);
  load();
  const char* open[] = {"Stage2Button", "Stage3Button", "Stage4Button"};
  const char* locked[] = {"Need40", "Need80", "Need120"};
  // A gate is a pair of objects of which exactly one shows. With open = 2, g = 0 and 1 show the
  // button and g = 2 shows the lock.
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(object(open[g]).activeSelf(), g < c.open) << open[g];
    EXPECT_EQ(object(locked[g]).activeSelf(), g >= c.open) << locked[g];
  }
  EXPECT_EQ(part<Animator>("Level").lastClip(), c.clip);
  // load() has already run the first frame, so the count must be complete here; nine more frames
  // may not raise it.
  EXPECT_EQ(logged("Not internet"), c.reports);
  frames(9);
  EXPECT_EQ(logged("Not internet"), c.reports) << "once for each reached achievement, not every frame";
}

// The rows sit on both sides of the steps at 40, 80, 120 and 160. The last step opens no gate: it
// adds the fourth achievement and leaves the stage group without a clip.
INSTANTIATE_TEST_SUITE_P(
    ByIq, Gates,
    ::testing::Values(GateCase{0, 0, "level", 0}, GateCase{39, 0, "level", 0},
                      GateCase{40, 1, "level2", 1}, GateCase{79, 1, "level2", 1},
                      GateCase{80, 2, "level3", 2}, GateCase{119, 2, "level3", 2},
                      GateCase{120, 3, "level4", 3}, GateCase{159, 3, "level4", 3},
                      GateCase{160, 3, "", 4}, GateCase{500, 3, "", 4}),
    [](const auto& param) { return "iq" + std::to_string(param.param.iq); });

TEST_F(GameCentrTest, EveryTierClipIsARealLoopingClipOfTheStageGroup) {
  load();
  Animator& level = part<Animator>("Level");
  const Vec3 rest = object("Level").position();
  for (const char* clip : {"level", "level2", "level3", "level4"}) {
    level.play(clip);
    ASSERT_EQ(level.lastClip(), clip);
    frames(50);
    EXPECT_TRUE(level.playing()) << clip << " loops";
    // A clip may shift the group or scale it, so both differences are added up and either one is
    // enough to pass.
    EXPECT_GT(
        std::abs(object("Level").position().y - rest.y) + std::abs(object("Level").scale().x - 1),
        0.001f)
        << clip << " moves the stage buttons";
  }
}

// IQ 80 opens the first two gates on the first frame. Falling to 10, below both thresholds, must
// not close the second one again.
TEST_F(GameCentrTest, GatesOnlyEverOpenWhileTheSceneRuns) {
  store().setInt(keys::IQ, 80);
  load();
  centr().iq = 10;  // the cached IQ drops: the write-back carries it to the store
  frames(2);
  EXPECT_TRUE(object("Stage3Button").activeSelf());
  EXPECT_FALSE(object("Need80").activeSelf());
}

// ------------------------------------------------------------------ game service

// A service where the player is signed in; answers wait for the next frame's poll.
class SignedInServices : public GameServices {
 public:
  void activate() override { ++activations; }
  void authenticate(std::function<void(const SignInResult&)> done) override {
    later([done] { done({true, {"Player", "local-1", false}}); });
  }
  // True from the start, before the sign-in answer arrives, so reports go out on the very first
  // frame.
  bool isAuthenticated() const override { return true; }
  void reportProgress(const std::string& id, double percent) override {
    progress.push_back(id);
    EXPECT_EQ(percent, 100);
  }
  void reportScore(const std::string& id, int64_t value, std::function<void(bool)> done) override {
    EXPECT_EQ(id, "leaderboard_highest_iq_account");
    scores.push_back(value);
    // The flag is read when the answer runs, not when the score is posted, and the captured
    // pointer needs this object to outlive its queue.
    later([this, done] { done(acceptScores); });
  }
  void poll() override {
    // The queue is moved out first, so an answer that calls later() adds to the next poll's queue
    // and does not change the vector being looped over.
    auto due = std::move(queue_);
    queue_.clear();
    for (auto& d : due) d();
  }
  void later(std::function<void()> f) { queue_.push_back(std::move(f)); }

  int activations = 0;
  bool acceptScores = true;
  std::vector<std::string> progress;
  std::vector<int64_t> scores;

 private:
  std::vector<std::function<void()>> queue_;
};

TEST_F(GameCentrTest, SignedInItLogsThePlayerAndReportsGatesAndIqEveryFrame) {
  SignedInServices services;
  // Installed before load(), because the controller asks to sign in as the scene starts.
  useGameServices(&services);
  store().setInt(keys::IQ, 85);
  load();
  frames(2);
  EXPECT_EQ(services.activations, 1);
  EXPECT_EQ(logged("Authentication successful"), 1);
  EXPECT_EQ(logged("Username: Player\nUser ID: local-1\nIsUnderage: False"), 1);
  EXPECT_EQ(logged("Not internet"), 0);
  // Three frames, two gates reached (40, 80), in gate order.
  ASSERT_EQ(services.progress.size(), 6u);
  // Two entries a frame: frame 1 owns entries 2 and 3, the 40 gate before the 80 gate.
  for (size_t f = 0; f < 3; ++f) {
    EXPECT_EQ(services.progress[2 * f], kAchievements[0]);
    EXPECT_EQ(services.progress[2 * f + 1], kAchievements[1]);
  }
  // The value posted is the IQ itself, once in load()'s frame and once in each of the two after
  // it.
  EXPECT_EQ(services.scores, (std::vector<int64_t>{85, 85, 85}));
  EXPECT_EQ(logged("Reported score successfully"), 1) << "the same score, reported every frame, logged once";
}

TEST_F(GameCentrTest, ARefusedScoreIsLoggedAsSuch) {
  SignedInServices services;
  services.acceptScores = false;
  useGameServices(&services);
  load();
  frames(3);
  EXPECT_EQ(logged("Failed to report score"), 1) << "the same refusal every frame, logged once";
  EXPECT_EQ(logged("Reported score successfully"), 0);
}

TEST_F(GameCentrTest, OfflineTheSignInFailsOnTheNextFrameAndNothingIsReported) {
  store().setInt(keys::IQ, 45);
  load();
  EXPECT_EQ(logged("Authentication failed"), 0) << "answers never arrive inside the request";
  frame();
  EXPECT_EQ(logged("Authentication failed"), 1);
  frames(5);
  EXPECT_EQ(logged("Authentication failed"), 1);
  // Neither count can be negative, so a sum of 0 means that no score was answered either way.
  EXPECT_EQ(logged("Reported score successfully") + logged("Failed to report score"), 0);
  EXPECT_EQ(logged("Not internet"), 1) << "said once while it stays so";
}

TEST_F(GameCentrTest, ASignInAnswerForAMenuThatWasLeftGoesNowhere) {
  load();  // asks to sign in; the answer is due next frame
  load("Stage3");
  load();  // a new menu: the old answer arrives now, for a controller that is gone
  frame();
  // Two menu loads made two requests, yet a single line is expected.
  EXPECT_EQ(logged("Authentication failed"), 1)
      << "only the menu that is still open hears its answer";
}

// ------------------------------------------------------------------ keys

TEST_F(GameCentrTest, OwnsScoreIqAndNewBieByWriteBack) {
  store().setInt(keys::Score, 7);
  store().setInt(keys::IQ, 12);
  store().setInt(keys::NewBie, 3);
  load();
  EXPECT_EQ(centr().score, 7);
  EXPECT_EQ(centr().iq, 12);
  EXPECT_EQ(centr().NB, 3);
  store().setInt(keys::Score, 500);  // another script, not touching the cache
  store().setInt(keys::NewBie, 9);
  frame();
  // The write-back puts the cached 7 over the 500, so a script that changes only the store loses
  // its change within a frame.
  EXPECT_EQ(store().getInt(keys::Score), 7);
  EXPECT_EQ(store().getInt(keys::NewBie), 3);
  EXPECT_EQ(part<Label>("EnergyValue").text, "7");
}

// The IQ label is filled once from the opening value, while the energy label follows the cache,
// negative balances included.
TEST_F(GameCentrTest, TheIqDisplayKeepsTheOpeningValueWhileTheBalanceStaysCurrent) {
  store().setInt(keys::IQ, 12);
  store().setInt(keys::Score, -30);
  load();
  EXPECT_EQ(part<Label>("IqValue").text, "12");
  EXPECT_EQ(part<Label>("EnergyValue").text, "-30");
  centr().iq = 13;
  centr().score = 15;
  frames(2);
  EXPECT_EQ(store().getInt(keys::IQ), 13);
  EXPECT_EQ(part<Label>("IqValue").text, "12");
  EXPECT_EQ(part<Label>("EnergyValue").text, "15");
}

TEST_F(GameCentrTest, AStageLeftInSlowMotionDoesNotSlowTheMenu) {
  engine_->time().timeScale = 0.1f;
  load();
  EXPECT_EQ(engine_->time().timeScale, 1.f);
}

TEST_F(GameCentrTest, StageButtonsClickAndOpenTheirScene) {
  load();
  // Counted before the call, so that sounds already played by the scene do not matter.
  const int before = part<AudioSource>("Menu").plays;
  centr().stage3();
  EXPECT_EQ(part<AudioSource>("Menu").plays, before + 1);
  // The new scene is checked after a frame, not straight after the handler returns.
  frame();
  EXPECT_EQ(engine_->sceneName(), "Stage3");
  load();
  centr().stage4();
  frame();
  EXPECT_EQ(engine_->sceneName(), "Stage4");
}

// ------------------------------------------------------------------ welcome bonus

TEST_F(GameCentrTest, TheWelcomeBonusAddsTwentyToCacheAndStoreAndLastsTillTomorrow) {
  store().setInt(keys::Score, 5);
  device.setClock({2026, 12, 22, 10, 0, 0});
  // The last gift was a day earlier, so the panel is due.
  store().setInt(kWelcomeDayKey, dayNumber({2026, 12, 21, 8, 0, 0}));
  load();
  ASSERT_TRUE(object("Newbie").activeSelf());
  tap("Collect");
  EXPECT_FALSE(object("Newbie").activeSelf());
  // These frames let the write-back run. With the twenty added to the store alone, the cached 5
  // would overwrite it; 5 + 20 = 25 survives only when both were raised.
  frames(30);
  EXPECT_EQ(store().getInt(keys::Score), 25);
  EXPECT_EQ(part<Label>("EnergyValue").text, "25");
  // The day number ignores the hour: a gift taken at 10:00 is stored as the same day as midnight.
  EXPECT_EQ(store().getInt(kWelcomeDayKey), dayNumber({2026, 12, 22, 0, 0, 0}));
  restart();
  load();
  EXPECT_FALSE(object("Newbie").activeSelf()) << "once a day";
  EXPECT_EQ(store().getInt(keys::Score), 25);
}

struct DayCase {
  const char* name;
  LocalDateTime lastTaken;  // year 0: never
  LocalDateTime now;
  bool shown;
};

class WelcomeDays : public GameCentrTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(WelcomeDays, ThePanelShowsOnADayAfterTheLastGift) {
  const DayCase& c = GetParam();
  device.setClock(c.now);
  // For a first start the key is left unset, which differs from holding an old day.
  if (c.lastTaken.year != 0) store().setInt(kWelcomeDayKey, dayNumber(c.lastTaken));
  load();
  EXPECT_EQ(object("Newbie").activeSelf(), c.shown);
  if (c.lastTaken.year == 0) {
    EXPECT_EQ(store().getInt(kWelcomeDayKey), dayNumber(c.now))
        << "the first start counts as today's gift";
  }
}

// Calendar days count, not elapsed hours: 23:00 to 00:01 is 61 minutes and shows the panel, while
// 00:00 to 23:59 on one day does not. A clock two days behind the last gift shows nothing, so the
// new day must be later, not merely different.
INSTANTIATE_TEST_SUITE_P(
    Calendar, WelcomeDays,
    ::testing::Values(
        DayCase{"firstStartEver", {0, 1, 1, 0, 0, 0}, {2026, 12, 22, 10, 0, 0}, false},
        DayCase{"sameDayLater", {2026, 12, 22, 0, 0, 0}, {2026, 12, 22, 23, 59, 0}, false},
        DayCase{"justAfterMidnight", {2026, 12, 22, 23, 0, 0}, {2026, 12, 23, 0, 1, 0}, true},
        DayCase{"newYear", {2026, 12, 31, 12, 0, 0}, {2027, 1, 1, 9, 0, 0}, true},
        DayCase{"weeksLater", {2026, 1, 1, 9, 0, 0}, {2026, 3, 1, 9, 0, 0}, true},
        DayCase{"clockSetBack", {2026, 12, 22, 10, 0, 0}, {2026, 12, 20, 10, 0, 0}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ------------------------------------------------------------------ information panel

TEST_F(GameCentrTest, TheInformationPanelTakesThePlaceOfTheMenuAndGivesItBack) {
  load();
  tap("Menu");
  tap("InfoButton");
  EXPECT_TRUE(object("Informacion").activeSelf());
  for (const char* g : {"Level", "IqScore1", "Center"}) EXPECT_FALSE(object(g).activeSelf()) << g;
  EXPECT_FALSE(object("LanguageBar").visible()) << "no language list over the panel";
  tap("CloseInfo");
  EXPECT_FALSE(object("Informacion").activeSelf());
  for (const char* g : {"Level", "IqScore1", "Center", "LanguageBar"})
    EXPECT_TRUE(object(g).visible()) << g;
  // More frames run to prove that nothing in the frame loop hides the bar again.
  frames(2);
  EXPECT_TRUE(object("LanguageBar").visible()) << "the language button stays back";
}

}  // namespace
}  // namespace pz::test
