/*
 * Stands between the game and a GameServiceBackend, filtering reports and delaying answers. A
 * request is checked against the sign-in state and the identifier table, then goes to the backend
 * or is answered locally; either way its callback goes through answers_, which onFrame() or poll()
 * empties. Reports for one name share a Slot that remembers the last send, so repeats join that
 * send or take its outcome. Backend callbacks carry the run number they started in and do nothing
 * once onNewRun() has raised it. The order of calls is activate(), then authenticate(), then
 * reports and screens.
 */
#include "platform/game_service_client.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/log/log.h"

namespace pz {

namespace {
// Whole values print without decimals: 100 gives "100", while 12.5 gives "12.500000".
std::string number(double v) {
  const auto i = static_cast<long long>(v);
  return double(i) == v ? std::to_string(i) : std::to_string(v);
}
}  // namespace

GameServiceClient::GameServiceClient(GameServiceBackend& backend, ServiceIds ids)
    : backend_(backend), ids_(std::move(ids)) {}

void GameServiceClient::debug(const std::string& line) const {
  if (debug_log_) log().info("GameServices: " + line);
}

void GameServiceClient::activate() {
  if (!activated_) debug("activated");
  activated_ = true;
}

// Has three ways out: a failure when not activated, the known player when already signed in, or a
// wait for the backend. In each the callback runs from the answer queue, not inside this call.
void GameServiceClient::authenticate(std::function<void(const SignInResult&)> done) {
  if (!done) done = [](const SignInResult&) {};
  if (!activated_) {
    log().error("game services: a sign-in was asked for before the client was activated");
    answers_.push(currentFrame(), [done] { done(SignInResult{}); });
    return;
  }
  if (signed_in_) {
    SignInResult r{true, player_};
    answers_.push(currentFrame(), [done, r] { done(r); });
    return;
  }
  sign_in_waiting_.push_back(std::move(done));
  // Requests made while a sign-in is under way only join the waiting list, so the backend sees one
  // sign-in and its result goes to them all.
  if (signing_in_) return;
  signing_in_ = true;
  debug("signing in");
  const int run = run_;
  backend_.signIn([this, run](const SignInResult& r) {
    if (run != run_) return;
    // The state changes on delivery, not when the backend answers, so isAuthenticated() turns true
    // in the same step that the callbacks hear of it.
    answers_.push(currentFrame(), [this, r] {
      signing_in_ = false;
      signed_in_ = r.ok;
      if (r.ok) player_ = r.player;
      debug(r.ok ? "signed in as " + r.player.name + " (" + r.player.id + ")" : "sign-in failed");
      // The list is moved out first because a callback may call authenticate() again and add to
      // it. signing_in_ is already false by then, so a retry after a failure starts a new sign-in.
      auto waiting = std::move(sign_in_waiting_);
      sign_in_waiting_.clear();
      for (auto& w : waiting) w(r);
    });
  });
}

void GameServiceClient::answer(std::function<void(bool)> done, bool ok) {
  if (done) answers_.push(currentFrame(), [done = std::move(done), ok] { done(ok); });
}

void GameServiceClient::reportScore(const std::string& name, int64_t value,
                                    std::function<void(bool)> done) {
  // Counted before any check, so reports made while signed out or under an unknown name show up in
  // scoreReports() too.
  Reports& r = score_reports_[name];
  ++r.count;
  r.last = double(value);
  if (!done) done = [](bool) {};
  if (!signed_in_) {
    answer(std::move(done), false);
    return;
  }
  const ServiceId* id = ids_.find(name, ServiceIdKind::Leaderboard);
  if (!id) {
    log().error("game services: there is no leaderboard named " + name);
    answer(std::move(done), false);
    return;
  }
  report(score_slots_[name], *id, double(value), std::move(done), true);
}

void GameServiceClient::reportProgress(const std::string& name, double percent) {
  Reports& r = progress_reports_[name];
  ++r.count;
  r.last = percent;
  if (!signed_in_) return;
  const ServiceId* id = ids_.find(name, ServiceIdKind::Achievement);
  if (!id) {
    log().error("game services: there is no achievement named " + name);
    return;
  }
  report(progress_slots_[name], *id, percent, nullptr, false);
}

void GameServiceClient::report(Slot& slot, const ServiceId& id, double value,
                               std::function<void(bool)> done, bool score) {
  // Decides between three cases: the same value still in flight, the same value already answered,
  // and a value to send.
  const bool same = slot.sent && slot.value == value;
  if (same && slot.flight) {
    if (done) slot.flight->waiting.push_back(std::move(done));
    return;
  }
  const double now = unscaledNow();
  // With 120 refused at 10.0 s, another 120 at 10.4 s is answered false without a send, and one at
  // 11.0 s is sent again. A changed value skips this wait.
  if (same && (slot.accepted || now - slot.at < kRetrySeconds)) {
    answer(std::move(done), slot.accepted);
    return;
  }
  auto flight = std::make_shared<Flight>();
  if (done) flight->waiting.push_back(std::move(done));
  // The slot must be filled before the backend is called, since the backend may answer inside that
  // call. Overwriting it drops the slot's hold on an older flight, but that flight's own callback
  // still keeps it alive for its waiters.
  slot = Slot{true, value, false, now, flight};
  ++(score ? score_reports_ : progress_reports_)[id.name].sent;
  debug(std::string(score ? "score " : "progress ") + number(value) + " sent to " + id.name + " (" +
        id.value + ")");
  const int run = run_;
  auto finished = [this, run, &slot, flight, name = id.name, value](bool ok) {
    // Must come before any use of slot: onNewRun() clears the maps that the reference points into.
    // Within a run the reference holds, as map entries stay in place when others are added.
    if (run != run_) return;
    // A late answer to an older send must not touch the newer one. If 100 is sent and then 101,
    // the answer for 100 reaches its own waiters but leaves the slot of 101 alone.
    if (slot.flight == flight) {
      slot.accepted = ok;
      slot.flight = nullptr;
    }
    debug(name + ": " + number(value) + (ok ? " accepted" : " refused"));
    for (auto& w : flight->waiting) answer(std::move(w), ok);
    flight->waiting.clear();
  };
  if (score)
    backend_.submitScore(id, static_cast<int64_t>(value), finished);
  else
    backend_.submitProgress(id, value, finished);
}

void GameServiceClient::showLeaderboard(const std::string& name) {
  const ServiceId* id = ids_.find(name, ServiceIdKind::Leaderboard);
  if (!id) {
    log().error("game services: there is no leaderboard named " + name);
    return;
  }
  if (!signedInFor("the leaderboard")) return;
  // Counted only after the name and sign-in checks, so refused attempts do not show in
  // screensOpened().
  ++screens_[ServiceScreen::Leaderboard];
  debug("showing leaderboard " + name);
  backend_.openScreen(ServiceScreen::Leaderboard, id);
}

void GameServiceClient::showAllLeaderboards() {
  if (!signedInFor("the leaderboards")) return;
  ++screens_[ServiceScreen::AllLeaderboards];
  debug("showing all leaderboards");
  backend_.openScreen(ServiceScreen::AllLeaderboards, nullptr);
}

void GameServiceClient::showAchievements() {
  if (!signedInFor("the achievements")) return;
  ++screens_[ServiceScreen::Achievements];
  debug("showing achievements");
  backend_.openScreen(ServiceScreen::Achievements, nullptr);
}

bool GameServiceClient::signedInFor(const char* what) {
  if (signed_in_) return true;
  log().warning(std::string("game services: nobody is signed in, so ") + what + " cannot be shown");
  return false;
}

void GameServiceClient::onFrame(World&, const Time& time) {
  answers_.deliver(time.frame);
}

void GameServiceClient::onNewRun() {
  // Raising the number cuts off backend answers still on their way, which clearing the queue alone
  // could not do. The report and screen counts are left as they are.
  ++run_;
  answers_.clear();
  activated_ = signed_in_ = signing_in_ = false;
  debug_log_ = false;
  player_ = {};
  sign_in_waiting_.clear();
  score_slots_.clear();
  progress_slots_.clear();
}

GameServiceClient::Reports GameServiceClient::scoreReports(const std::string& name) const {
  // Looks up without inserting, so asking about a name that was never reported leaves the map
  // unchanged.
  auto it = score_reports_.find(name);
  return it == score_reports_.end() ? Reports{} : it->second;
}

GameServiceClient::Reports GameServiceClient::progressReports(const std::string& name) const {
  auto it = progress_reports_.find(name);
  return it == progress_reports_.end() ? Reports{} : it->second;
}

int GameServiceClient::screensOpened(ServiceScreen screen) const {
  auto it = screens_.find(screen);
  return it == screens_.end() ? 0 : it->second;
}

}  // namespace pz
