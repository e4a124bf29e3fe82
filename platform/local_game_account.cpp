/*
 * Plays the game service locally, keeping best scores and unlocked achievements in the store and
 * drawing the service's screens as overlays. Submissions call done before they return, so any
 * delay is up to the caller. openScreen() only records the wanted screen in open_; onFrame()
 * builds it once there is a world to build in, and the handle in overlay_ stops it from being
 * built twice. The screens read their figures back through best() and unlocked() while being
 * built, so one that is already open does not follow later submissions.
 */
#include "platform/local_game_account.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "platform/service_overlay.h"

namespace pz {

// Keys use the issued value, not the name the game uses, so renaming a board keeps its score while
// a changed value starts afresh.
std::string LocalGameAccount::bestKey(const ServiceId& board) {
  return "LocalAccount.best." + board.value;
}

std::string LocalGameAccount::unlockedKey(const ServiceId& achievement) {
  return "LocalAccount.unlocked." + achievement.value;
}

void LocalGameAccount::signIn(std::function<void(const SignInResult&)> done) {
  done(signInSucceeds ? SignInResult{true, player} : SignInResult{});
}

void LocalGameAccount::submitScore(const ServiceId& board, int64_t value,
                                   std::function<void(bool)> done) {
  // Without a store nothing could be kept, so the report is refused just as when acceptReports is
  // off.
  if (!acceptReports || !store_) {
    done(false);
    return;
  }
  // The store holds 32-bit values; an IQ never comes near the limit.
  const auto v = static_cast<int32_t>(std::clamp<int64_t>(
      value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  const std::string key = bestKey(board);
  // Keeps the highest score: after 120, a 110 changes nothing yet is still answered true. The
  // has() check lets a first score in whatever its value, even a negative one.
  if (!store_->has(key) || store_->getInt(key) < v) store_->setInt(key, v);
  done(true);
}

void LocalGameAccount::submitProgress(const ServiceId& achievement, double percent,
                                      std::function<void(bool)> done) {
  if (!acceptReports || !store_) {
    done(false);
    return;
  }
  // Achievements are all or nothing here: complete unlocks, anything less is kept by nobody.
  if (percent >= 100) store_->setInt(unlockedKey(achievement), 1);
  // Progress short of 100 counts as accepted as well: 60 is answered true and leaves no trace.
  done(true);
}

std::optional<int64_t> LocalGameAccount::best(const std::string& boardName) const {
  const ServiceId* id = ids_.find(boardName, ServiceIdKind::Leaderboard);
  // An empty result covers an unknown board, no store and no score yet, so callers can tell
  // "nothing posted" from a score of 0.
  if (!id || !store_ || !store_->has(bestKey(*id))) return std::nullopt;
  return store_->getInt(bestKey(*id));
}

bool LocalGameAccount::unlocked(const std::string& achievementName) const {
  const ServiceId* id = ids_.find(achievementName, ServiceIdKind::Achievement);
  return id && store_ && store_->getInt(unlockedKey(*id)) == 1;
}

void LocalGameAccount::openScreen(ServiceScreen screen, const ServiceId* board) {
  // The name is copied and looked up again when the screen is built, so the board pointer is not
  // held beyond this call.
  switchTo({screen, board ? board->name : ""});
}

std::optional<ServiceScreen> LocalGameAccount::screen() const {
  if (!open_) return std::nullopt;
  return open_->screen;
}

// Clears both the objects and the request. If open_ stayed set, the next onFrame() would build the
// screen again.
void LocalGameAccount::closeScreen() {
  if (overlay_) overlay_.world()->destroy(overlay_);
  overlay_ = {};
  open_.reset();
}

// next is taken by value because the old screen goes first, and with it the button whose click may
// have led here. The new screen appears at the next onFrame().
void LocalGameAccount::switchTo(Open next) {
  closeScreen();
  open_ = std::move(next);
}

void LocalGameAccount::onFrame(World& world, const Time&) {
  if (open_ && !overlay_) build(world);
}

void LocalGameAccount::onNewRun() {
  // The handle is dropped without destroying anything through it, unlike in closeScreen().
  overlay_ = {};
  open_.reset();
}

void LocalGameAccount::build(World& world) {
  const char* name = open_->screen == ServiceScreen::Leaderboard       ? kLeaderboardScreen
                     : open_->screen == ServiceScreen::AllLeaderboards ? kLeaderboardsScreen
                                                                       : kAchievementsScreen;
  Overlay o = Overlay::create(world, name, true);
  overlay_ = o.root();
  o.panel({}, {0, 0}, {5.2f, 9.2f}, "#f4efe6", 0.3f);
  switch (open_->screen) {
    case ServiceScreen::Leaderboard:
      // If the name is not in the table, the card is left with just its close button.
      if (const ServiceId* board = ids_.find(open_->board, ServiceIdKind::Leaderboard))
        buildLeaderboard(o, *board);
      break;
    case ServiceScreen::AllLeaderboards:
      buildLeaderboards(o);
      break;
    case ServiceScreen::Achievements:
      buildAchievements(o);
      break;
  }
  o.button(
      {}, kCloseName, {0, -4.0f}, {2.6f, 0.8f}, overlayWord(world, "^AdvertClose"),
      [this] { closeScreen(); }, "#6d6d6d");
}

void LocalGameAccount::buildLeaderboard(Overlay& o, const ServiceId& board) {
  o.image({}, {0, 3.7f}, "emoji:1f3c6", 1.0f);
  o.label({}, {0, 2.8f}, overlayWord(o.world(), board.title), 0.44f, "#264653", true, 4.8f);
  o.label({}, {0, 2.25f}, overlayWord(o.world(), board.description), 0.24f, "#6d6d6d", false, 4.8f);
  const std::optional<int64_t> score = best(board.name);
  // A board without a score gets a notice in place of the row, so the score below can be read
  // without a further check.
  if (!score) {
    o.label({}, {0, 0.8f}, overlayWord(o.world(), "^BoardEmpty"), 0.3f, "#3b3b3b", false, 4.6f,
            "LeaderboardEmpty");
    return;
  }
  // There is one row at most, as the store holds a single best per board; its name comes from the
  // current player, not from the time of the score.
  ObjRef row = o.panel({}, {0, 1.1f}, {4.8f, 0.9f}, "#ffffff", 0.2f, "LeaderboardRow");
  o.image(row, {-1.95f, 0}, "emoji:1f947", 0.6f);
  o.label(row, {-0.4f, 0}, player.name, 0.32f, "#264653", true, 2.6f);
  o.label(row, {1.7f, 0}, std::to_string(*score), 0.4f, "#e76f51", true, 0, "LeaderboardScore");
  o.label({}, {0, 0.2f}, overlayWord(o.world(), "^BoardLocal"), 0.22f, "#6d6d6d", false, 4.6f);
}

void LocalGameAccount::buildLeaderboards(Overlay& o) {
  o.image({}, {0, 3.7f}, "emoji:1f3c6", 1.0f);
  o.label({}, {0, 2.8f}, overlayWord(o.world(), "^Leaderboards"), 0.44f, "#264653", true, 4.8f);
  float y = 1.7f;
  for (const ServiceId* board : ids_.of(ServiceIdKind::Leaderboard)) {
    const std::optional<int64_t> score = best(board->name);
    const std::string text =
        overlayWord(o.world(), board->title) + (score ? "  ·  " + std::to_string(*score) : "");
    // The click handler keeps its own copy of the name, since it runs long after this loop is
    // over.
    const std::string boardName = board->name;
    o.button(
        {}, "Leaderboard:" + board->name, {0, y}, {4.6f, 0.8f}, text,
        [this, boardName] {
          switchTo({ServiceScreen::Leaderboard, boardName});
        },
        "#2a9d8f");
    // Buttons are 0.8 high and 1.0 apart, which leaves gaps of 0.2.
    y -= 1.0f;
  }
}

void LocalGameAccount::buildAchievements(Overlay& o) {
  const auto all = ids_.of(ServiceIdKind::Achievement);
  // Uses the same unlocked() test as the rows below, so the count and the ticks agree.
  const auto done =
      std::count_if(all.begin(), all.end(), [&](const ServiceId* a) { return unlocked(a->name); });
  o.image({}, {0, 3.7f}, "emoji:1f3c5", 1.0f);
  o.label({}, {0, 2.8f}, overlayWord(o.world(), "^Achievements"), 0.44f, "#264653", true, 4.8f);
  o.label({}, {0, 2.3f},
          overlayWord(o.world(), "^AchievementsCount", {std::to_string(done), std::to_string(all.size())}),
          0.26f, "#6d6d6d", false, 0, "AchievementsCount");
  float y = 1.3f;
  for (const ServiceId* a : all) {
    const bool on = unlocked(a->name);
    ObjRef row = o.panel({}, {0, y}, {4.8f, 1.05f}, on ? "#ffffff" : "#e9e2d6", 0.2f,
                         "Achievement:" + a->name);
    o.image(row, {-1.95f, 0}, on ? "emoji:2705" : "emoji:1f512", 0.55f);
    o.label(row, {0.35f, 0.2f}, overlayWord(o.world(), a->title), 0.28f, on ? "#264653" : "#6d6d6d", true, 3.8f);
    o.label(row, {0.35f, -0.22f}, overlayWord(o.world(), a->description), 0.2f, "#6d6d6d", false, 3.8f);
    // Rows are 1.05 high, so a step of 1.25 leaves 0.2 between them: the first sits at 1.3, the
    // second at 0.05.
    y -= 1.25f;
  }
}

}  // namespace pz
