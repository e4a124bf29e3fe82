/*
 * Stands between the scenes and the game service. Requests for a service screen check the sign-in
 * state first: a signed-in player gets the screen, anyone else goes through the connection check
 * into either the sign-in flow or the offline notice. The sign-in flow keeps its progress in two
 * store flags, HasPlayed and AlreadyAuthenticated, so its outcome depends on earlier runs as well
 * as on the connection.
 */
#include "game/services/leaderboard_manager.h"

#include "game/core/log_on_change.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/services/leaderboard_view.h"
#include "platform/device.h"
#include "platform/game_services.h"

namespace pz {

bool LeaderboardManager::CheckInternetConnection(const World& world) {
  GameContext* game = gameOf(world);
  // A world without a game counts as offline, so callers need no null check of their own.
  if (game && game->device.reachability() != Reachability::None) return true;
  log().info("No internet connection !");
  return false;
}

void LeaderboardManager::AuthenticateToSocialPlatform(World& world) {
  if (CheckInternetConnection(world)) {
    signIn(world);
    return;
  }
  // The notice is reached by object name, so renaming that object in a scene leaves only the
  // warning below.
  ObjRef plugin = world.find("SocialPluginController");
  if (auto* view = plugin.component<LeaderboardView>())
    view->NoInternetConnection();
  else
    log().warning(
        "no shown SocialPluginController with a LeaderboardView to show the no-connection notice");
}

void LeaderboardManager::signIn(World& world) {
  GameContext* game = gameOf(world);
  if (!game) {
    log().error("no game is running to sign in from");
    return;
  }
  Store& store = game->engine.store();
  // The very first request on a device only remembers that the game was played.
  if (store.getInt(keys::HasPlayed) == 0) {
    // Returning here means the first request shows no sign-in; the second finds the flag at 1 and
    // goes on.
    store.setInt(keys::HasPlayed, 1);
    return;
  }
  // Offline stops the flow only while no sign-in has ever succeeded; a player with
  // AlreadyAuthenticated set still gets through to authenticate. The connection check stands
  // first, so its log line is written in either case.
  if (!CheckInternetConnection(world) && store.getInt(keys::AlreadyAuthenticated) == 0) return;
  GameServices& services = gameServices();
  services.setDebugLog(true);
  services.activate();
  // The answer may come after the scene is gone: it touches only the store and the log.
  services.authenticate([later = laterGameOf(world)](const SignInResult& r) {
    if (!r.ok) {
      log().info("Authentication failed");
      return;
    }
    // The weak handle is locked at the time of the answer, so a game that has ended in the
    // meantime is skipped instead of being touched.
    if (auto g = later.lock()) g->engine.store().setInt(keys::AlreadyAuthenticated, 1);
    logOnChange("signin", "Authentication successful");
  });
}

void LeaderboardManager::ReportScore(int64_t score, const std::string& leaderboardID) {
  if (!gameServices().isAuthenticated()) return;
  gameServices().reportScore(leaderboardID, score, [score, leaderboardID](bool ok) {
    const char* line = ok ? "Reported score successfully" : "Failed to report score";
    logOnChange("score:" + leaderboardID, std::to_string(score) + line, line);
    logOnChange("newscore:" + leaderboardID, "New Score:" + std::to_string(score));
  });
}

void LeaderboardManager::ShowLeaderboards(World& world, const std::string& leaderboardID) {
  // Signing in does not lead on to the screen: after a successful sign-in the player has to ask
  // again.
  if (gameServices().isAuthenticated())
    gameServices().showLeaderboard(leaderboardID);
  else
    AuthenticateToSocialPlatform(world);
}

void LeaderboardManager::ShowLeaderboards(World& world) {
  if (gameServices().isAuthenticated())
    gameServices().showAllLeaderboards();
  else
    AuthenticateToSocialPlatform(world);
}

void LeaderboardManager::ShowAchievement(World& world) {
  if (gameServices().isAuthenticated())
    gameServices().showAchievements();
  else
    AuthenticateToSocialPlatform(world);
}

void LeaderboardManager::CheckAchievementUnlock(const World& world) {
  LeaderboardView::checkAchievementUnlock(world);
}

}  // namespace pz
