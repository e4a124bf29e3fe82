/*
 * Holds the fallback behaviour for a machine without a game service, and the process-wide choice
 * of client. Offline requests queue their failures, and poll() hands them out later.
 * gameServices() looks up the installed client on each call, so a change by useGameServices()
 * takes effect at the next one.
 */
#include "platform/game_services.h"

#include <utility>

#include "engine/log/log.h"

namespace pz {

void GameServices::showLeaderboard(const std::string& id) {
  log().warning("game services: this client has no screens, so leaderboard " + id +
                " is not shown");
}

void GameServices::showAllLeaderboards() {
  log().warning("game services: this client has no screens, so the leaderboards are not shown");
}

void GameServices::showAchievements() {
  log().warning("game services: this client has no screens, so the achievements are not shown");
}

void OfflineGameServices::authenticate(std::function<void(const SignInResult&)> done) {
  if (!done) return;
  queue_.push_back({[done = std::move(done)] { done(SignInResult{}); }});
}

void OfflineGameServices::reportScore(const std::string&, int64_t, std::function<void(bool)> done) {
  if (!done) return;
  queue_.push_back({[done = std::move(done)] { done(false); }});
}

void OfflineGameServices::poll() {
  // Take the due answers out first: a callback may ask again, and that answer waits.
  std::vector<Answer> due;
  std::vector<Answer> later;
  for (Answer& a : queue_) (a.due ? due : later).push_back(std::move(a));
  // The first poll an answer meets only marks it, and the second delivers it, so a request made
  // just before a poll is not answered by that poll.
  for (Answer& a : later) a.due = true;
  queue_ = std::move(later);
  for (Answer& a : due) a.deliver();
}

namespace {
GameServices*& installed() {
  static GameServices* services = nullptr;
  return services;
}
}  // namespace

GameServices& gameServices() {
  static OfflineGameServices offline;
  GameServices* s = installed();
  return s ? *s : offline;
}

// Only the pointer is kept: the caller still owns the client and must put null back before
// destroying it.
void useGameServices(GameServices* services) {
  installed() = services;
}

}  // namespace pz
