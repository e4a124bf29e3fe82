#include "platform/game_services.h"

#include <utility>

namespace pz {

void OfflineGameServices::authenticate(std::function<void(const SignInResult&)> done) {
  if (!done) return;
  queue_.push_back({[done = std::move(done)] { done(SignInResult{}); }});
}

void OfflineGameServices::reportScore(const std::string&, int64_t, std::function<void(bool)> done) {
  if (!done) return;
  queue_.push_back({[done = std::move(done)] { done(false); }});
}

void OfflineGameServices::poll(uint64_t frame) {
  if (polled_ && frame == last_poll_) return;
  polled_ = true;
  last_poll_ = frame;
  // Take the due answers out first: a callback may ask again, and that answer waits.
  std::vector<Answer> due;
  std::vector<Answer> later;
  for (Answer& a : queue_) (a.due ? due : later).push_back(std::move(a));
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

void useGameServices(GameServices* services) { installed() = services; }

}  // namespace pz
