/*
 * Requests a sign-in when the scene starts and reports a fixed score from a routine after a set
 * delay.
 */
#include "game/demo/service_example.h"

#include "game/services/leaderboard_manager.h"
#include "game/services/leaderboard_view.h"

namespace pz {

void Example::start() {
  LeaderboardManager::AuthenticateToSocialPlatform(world());
  startRoutine(postScore());
}

Routine Example::postScore() {
  // This waits for time to pass, not for the sign-in's answer, and the result is not looked at
  // here.
  co_await seconds(kDelay);
  LeaderboardManager::ReportScore(kScore, LeaderboardView::leaderBoardID);
}

namespace {
const bool registered = [] {
  ClassBuilder<Example>("Example").base<Component>().add();
  return true;
}();
}  // namespace

}  // namespace pz
