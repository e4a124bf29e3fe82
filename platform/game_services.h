#pragma once
// The online game service behind one small interface: sign the player in, ask whether
// they are signed in, report achievement progress and leaderboard scores, and open the
// service's own screens. Identifiers are the names the game uses
// ("leaderboard_highest_iq_account"); a client turns them into the values the service
// issued. Answers never arrive inside the request: they wait for a later poll, as a
// phone's service answers later on the main loop.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pz {

// The account a sign-in answers with.
struct ServicePlayer {
  std::string name;
  std::string id;
  bool underage = false;
};

struct SignInResult {
  bool ok = false;
  ServicePlayer player;  // meaningful only when ok
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  // Lets the client write its own diagnostic lines to the log.
  virtual void setDebugLog(bool on) { debug_log_ = on; }
  // Gets the client ready; a scene that uses the service calls it at its start.
  virtual void activate() = 0;
  // Asks to sign the local player in; `done` hears the outcome on a later frame.
  virtual void authenticate(std::function<void(const SignInResult&)> done) = 0;
  virtual bool isAuthenticated() const = 0;
  // Reports progress (0 .. 100) of an achievement, by its identifier name.
  virtual void reportProgress(const std::string& id, double percent) = 0;
  // Posts a score to a leaderboard; `done` hears whether it was accepted, on a later frame.
  virtual void reportScore(const std::string& id, int64_t value,
                           std::function<void(bool)> done) = 0;
  // Opens the service's screen of one leaderboard over the game.
  virtual void showLeaderboard(const std::string& id);
  // Opens the service's list of this game's leaderboards.
  virtual void showAllLeaderboards();
  // Opens the service's achievement screen.
  virtual void showAchievements();
  // Hands due answers to their callbacks; an answer never comes in the frame of its request.
  virtual void poll() = 0;

 protected:
  bool debug_log_ = false;
};

// No game service on this machine: nobody is ever signed in. A sign-in is refused and a
// score post fails, each answered on the next frame; progress reports go nowhere, since
// there is no account to credit them to, and there are no screens to show.
class OfflineGameServices : public GameServices {
 public:
  void activate() override { activated_ = true; }
  void authenticate(std::function<void(const SignInResult&)> done) override;
  bool isAuthenticated() const override { return false; }
  void reportProgress(const std::string&, double) override {}
  void reportScore(const std::string& id, int64_t value, std::function<void(bool)> done) override;
  void poll() override;

  bool activated() const { return activated_; }
  // Answers waiting for a poll.
  size_t pending() const { return queue_.size(); }

 private:
  struct Answer {
    std::function<void()> deliver;
    bool due = false;  // seen by one poll already: the next poll delivers it
  };
  std::vector<Answer> queue_;
  bool activated_ = false;
};

// The process's game-service client: the offline one unless another was put in its place.
GameServices& gameServices();
// Puts `services` in its place (a real backend, a test's double); null restores the offline one.
void useGameServices(GameServices* services);

}  // namespace pz
