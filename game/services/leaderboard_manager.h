#pragma once
// The game's side of the game service, as static operations: the connection check, the
// sign-in flow with its first-request and offline rules, score posts with their log lines,
// and the service's screens (which sign the player in first when needed). Each is asked
// from a scene, whose world leads to the game's engine and device.
#include <cstdint>
#include <string>

namespace pz {

class World;

class LeaderboardManager {
 public:
  // True when the device reaches a network; otherwise logs "No internet connection !".
  static bool CheckInternetConnection(const World& world);
  // Connected: the sign-in flow. Offline: the no-connection notice of the scene's
  // "SocialPluginController".
  static void AuthenticateToSocialPlatform(World& world);
  // Signed in: posts the score and logs the outcome and "New Score:<score>". Signed out:
  // nothing at all.
  static void ReportScore(int64_t score, const std::string& leaderboardID);
  // Signed in: that leaderboard's screen; otherwise a sign-in.
  static void ShowLeaderboards(World& world, const std::string& leaderboardID);
  // Signed in: the list of leaderboards; otherwise a sign-in.
  static void ShowLeaderboards(World& world);
  // Signed in: the achievements screen; otherwise a sign-in.
  static void ShowAchievement(World& world);
  // Reports the achievements the stored IQ has earned (LeaderboardView's check).
  static void CheckAchievementUnlock(const World& world);

 private:
  static void signIn(World& world);
};

}  // namespace pz
