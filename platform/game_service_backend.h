#pragma once
// The game service itself, on the other side of the client: what the client sends onward.
// Identifiers arrive resolved (name and issued value). Each `done` may come at once or later.
#include <cstdint>
#include <functional>

#include "platform/game_services.h"
#include "platform/service_ids.h"

namespace pz {

enum class ServiceScreen { Leaderboard, AllLeaderboards, Achievements };

class GameServiceBackend {
 public:
  virtual ~GameServiceBackend() = default;
  virtual void signIn(std::function<void(const SignInResult&)> done) = 0;
  virtual void submitScore(const ServiceId& board, int64_t value,
                           std::function<void(bool)> done) = 0;
  virtual void submitProgress(const ServiceId& achievement, double percent,
                              std::function<void(bool)> done) = 0;
  // `board` is the leaderboard of a Leaderboard screen, else null.
  virtual void openScreen(ServiceScreen screen, const ServiceId* board) = 0;
};

}  // namespace pz
