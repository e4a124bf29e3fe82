#pragma once
// The game-service buttons of a scene, on its object named "SocialPluginController": the
// IQ leaderboard, all leaderboards and the achievements, the no-connection notice (the
// CanvasManager on the same object) and the achievement check.
#include <string>

#include "engine/core/component.h"

namespace pz {

class LeaderboardView : public Component {
  PZ_COMPONENT(LeaderboardView)
 public:
  // Button: the IQ leaderboard's screen (signing in first when needed).
  void OnShowLeaderboardScore();
  // Button: the list of leaderboards.
  void OnShowLeaderboard();
  // Button: the achievements screen.
  void OnShowAchievement();
  // Shows the no-connection notice now and fades it out.
  void NoInternetConnection();
  // Reports every achievement the stored IQ has reached, if the player is signed in.
  static void checkAchievementUnlock(const World& world);

  static const std::string leaderBoardID;
};

}  // namespace pz
