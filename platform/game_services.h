#pragma once
// The online game service behind one small interface: sign the player in, ask whether
// they are signed in, and report achievement progress and leaderboard scores. Answers
// never arrive inside the request: they wait for the next frame's poll, as a phone's
// service answers later on the main loop.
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
  // Gets the client ready; a scene that uses the service calls it at its start.
  virtual void activate() = 0;
  // Asks to sign the local player in; `done` hears the outcome on a later frame.
  virtual void authenticate(std::function<void(const SignInResult&)> done) = 0;
  virtual bool isAuthenticated() const = 0;
  // Reports progress (0 .. 100) of an achievement, by its identifier name.
  virtual void reportProgress(const std::string& id, double percent) = 0;
  // Posts a score to a leaderboard; `done` hears whether it was accepted, on a later frame.
  virtual void reportScore(const std::string& id, int64_t value, std::function<void(bool)> done) = 0;
  // Hands due answers to their callbacks. Call it every frame with the frame number;
  // further calls within the same frame do nothing.
  virtual void poll(uint64_t frame) = 0;
};

// No game service on this machine: nobody is ever signed in. A sign-in is refused and a
// score post fails, each answered on the next frame; progress reports go nowhere, since
// there is no account to credit them to.
class OfflineGameServices : public GameServices {
 public:
  void activate() override { activated_ = true; }
  void authenticate(std::function<void(const SignInResult&)> done) override;
  bool isAuthenticated() const override { return false; }
  void reportProgress(const std::string&, double) override {}
  void reportScore(const std::string& id, int64_t value, std::function<void(bool)> done) override;
  void poll(uint64_t frame) override;

  bool activated() const { return activated_; }
  // Answers waiting for a poll.
  size_t pending() const { return queue_.size(); }

 private:
  struct Answer {
    std::function<void()> deliver;
    bool due = false;  // seen by one poll already: the next poll delivers it
  };
  std::vector<Answer> queue_;
  uint64_t last_poll_ = 0;
  bool polled_ = false;
  bool activated_ = false;
};

// The process's game-service client: the offline one unless another was put in its place.
GameServices& gameServices();
// Puts `services` in its place (a real backend, a test's double); null restores the offline one.
void useGameServices(GameServices* services);

}  // namespace pz
