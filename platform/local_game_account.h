#pragma once
// The game service's stand-in on a desktop: one local player account whose best score per
// leaderboard and unlocked achievements persist in the game's store, with the service's
// leaderboard and achievement screens drawn over the game. Play scripts set how sign-ins
// and reports turn out and which account signs in.
#include <optional>
#include <string>

#include "platform/game_service_backend.h"
#include "platform/service_pump.h"

namespace pz {

class Overlay;
class Store;

class LocalGameAccount : public GameServiceBackend, public FrameService {
 public:
  explicit LocalGameAccount(ServiceIds ids) : ids_(std::move(ids)) {}

  // The store the account lives in (the running game's).
  void attach(Store* store) { store_ = store; }

  void signIn(std::function<void(const SignInResult&)> done) override;
  void submitScore(const ServiceId& board, int64_t value, std::function<void(bool)> done) override;
  void submitProgress(const ServiceId& achievement, double percent,
                      std::function<void(bool)> done) override;
  void openScreen(ServiceScreen screen, const ServiceId* board) override;

  void onFrame(World& world, const Time& time) override;
  void onSceneGone() override { overlay_ = {}; }
  void onNewRun() override;

  // The account's best on a leaderboard (by identifier name), or nothing.
  std::optional<int64_t> best(const std::string& boardName) const;
  bool unlocked(const std::string& achievementName) const;
  // The screen shown now, if any.
  std::optional<ServiceScreen> screen() const;
  void closeScreen();

  // Who signs in, and how sign-ins and reports turn out.
  ServicePlayer player{"Player", "local-1", false};
  bool signInSucceeds = true;
  bool acceptReports = true;

  static constexpr const char* kLeaderboardScreen = "LeaderboardScreen";
  static constexpr const char* kLeaderboardsScreen = "LeaderboardsScreen";
  static constexpr const char* kAchievementsScreen = "AchievementsScreen";
  static constexpr const char* kCloseName = "ServiceScreenClose";

 private:
  static std::string bestKey(const ServiceId& board);
  static std::string unlockedKey(const ServiceId& achievement);
  struct Open {
    ServiceScreen screen;
    std::string board;  // for a Leaderboard screen
  };
  void switchTo(Open next);
  void build(World& world);
  void buildLeaderboard(Overlay& o, const ServiceId& board);
  void buildLeaderboards(Overlay& o);
  void buildAchievements(Overlay& o);

  ServiceIds ids_;
  Store* store_ = nullptr;
  std::optional<Open> open_;
  ObjRef overlay_;
};

}  // namespace pz
