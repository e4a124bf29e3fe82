#pragma once
// The game-service client the game talks to. It keeps the sign-in for the run, answers
// every request from the next frame on, and sends a report onward only when it differs
// from the last one the service accepted, so the game's every-frame reports cost nothing;
// each report still gets its answer (the outcome of the last send of that value). A
// refused value is sent again when it changes, or at the earliest a second later.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/game_service_backend.h"
#include "platform/game_services.h"
#include "platform/service_ids.h"
#include "platform/service_pump.h"

namespace pz {

class GameServiceClient : public GameServices, public FrameService {
 public:
  GameServiceClient(GameServiceBackend& backend, ServiceIds ids);

  void activate() override;
  void authenticate(std::function<void(const SignInResult&)> done) override;
  bool isAuthenticated() const override { return signed_in_; }
  void reportProgress(const std::string& id, double percent) override;
  void reportScore(const std::string& id, int64_t value, std::function<void(bool)> done) override;
  void showLeaderboard(const std::string& id) override;
  void showAllLeaderboards() override;
  void showAchievements() override;
  void poll() override { answers_.deliver(currentFrame()); }

  void onFrame(World& world, const Time& time) override;
  // A new run starts signed out, with nothing sent and nothing waiting.
  void onNewRun() override;

  // What the game reported for one identifier name: how often, the last value (-1 before
  // any), and how many of those reports went on to the service. Counts outlive runs.
  struct Reports {
    int count = 0;
    double last = -1;
    int sent = 0;
  };
  Reports scoreReports(const std::string& name) const;
  Reports progressReports(const std::string& name) const;
  // How often the game opened that screen.
  int screensOpened(ServiceScreen screen) const;
  const ServicePlayer& player() const { return player_; }
  const ServiceIds& ids() const { return ids_; }

  // The earliest resend of a refused, unchanged value.
  static constexpr double kRetrySeconds = 1;

 private:
  // One send on its way: the reports that wait for its outcome.
  struct Flight {
    std::vector<std::function<void(bool)>> waiting;
  };
  // The last send of one identifier's value.
  struct Slot {
    bool sent = false;
    double value = 0;
    bool accepted = false;
    double at = 0;                   // unscaled time of the send
    std::shared_ptr<Flight> flight;  // while the service has not answered
  };
  void report(Slot& slot, const ServiceId& id, double value, std::function<void(bool)> done,
              bool score);
  void answer(std::function<void(bool)> done, bool ok);
  bool signedInFor(const char* what);
  void debug(const std::string& line) const;

  GameServiceBackend& backend_;
  ServiceIds ids_;
  AnswerQueue answers_;
  bool activated_ = false;
  bool signed_in_ = false;
  bool signing_in_ = false;
  ServicePlayer player_;
  std::vector<std::function<void(const SignInResult&)>> sign_in_waiting_;
  std::map<std::string, Slot> score_slots_, progress_slots_;
  std::map<std::string, Reports> score_reports_, progress_reports_;
  std::map<ServiceScreen, int> screens_;
  int run_ = 0;  // sends of an earlier run answer into nothing
};

}  // namespace pz
