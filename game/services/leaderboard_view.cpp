/*
 * Turns a scene's buttons into calls on LeaderboardManager and supplies the two things it needs
 * back: the offline notice and the achievement check. Control can therefore come round in a
 * circle, from a button here to the manager and, when offline, back to NoInternetConnection() on
 * the scene's object. The achievement check is static and reads the IQ from the store, so it needs
 * no instance.
 */
#include "game/services/leaderboard_view.h"

#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/services/canvas_manager.h"
#include "game/services/gpgs_ids.h"
#include "game/services/leaderboard_manager.h"
#include "platform/game_services.h"

namespace pz {

const std::string LeaderboardView::leaderBoardID = GPGSIds::leaderboard_highest_iq_account;

void LeaderboardView::OnShowLeaderboardScore() {
  LeaderboardManager::ShowLeaderboards(world(), leaderBoardID);
}

void LeaderboardView::OnShowLeaderboard() {
  LeaderboardManager::ShowLeaderboards(world());
}

void LeaderboardView::OnShowAchievement() {
  LeaderboardManager::ShowAchievement(world());
}

void LeaderboardView::NoInternetConnection() {
  if (auto* notice = gameObject().component<CanvasManager>())
    notice->fadeOutCanvas();
  else
    warn("has no CanvasManager on its object for the no-connection notice");
}

void LeaderboardView::checkAchievementUnlock(const World& world) {
  GameContext* game = gameOf(world);
  // Without a game the IQ counts as 0, which is below the first threshold of 40, so nothing is
  // reported.
  const int iq = game ? game->engine.store().getInt(keys::IQ) : 0;
  GameServices& services = gameServices();
  if (iq < GPGSIds::kMilestones[0].iq || !services.isAuthenticated()) return;
  // Each milestone passed leads on to the next; the last one only at its own threshold.
  for (const GPGSIds::Milestone& m : GPGSIds::kMilestones) {
    // Stopping at the first unreached milestone relies on kMilestones being in ascending order. An
    // IQ of 130 reports those at 40, 80 and 120, then returns at 160. Nothing remembers earlier
    // reports, so each call sends them again.
    if (iq < m.iq) return;
    services.reportProgress(m.achievement, 100.0);
  }
}

namespace {
const bool registered = [] {
  ClassBuilder<LeaderboardView> b("LeaderboardView");
  b.base<Component>()
      .handler("OnShowLeaderboardScore", &LeaderboardView::OnShowLeaderboardScore)
      .handler("OnShowLeaderboard", &LeaderboardView::OnShowLeaderboard)
      .handler("OnShowAchievement", &LeaderboardView::OnShowAchievement)
      .handler("NoInternetConnection", &LeaderboardView::NoInternetConnection);
  // The static check is reachable from buttons and play scripts too.
  b.info().handlers.push_back(
      {"checkAchievementUnlock", [](Component& c) { LeaderboardView::checkAchievementUnlock(c.world()); }});
  b.add();
  return true;
}();
}  // namespace

}  // namespace pz
