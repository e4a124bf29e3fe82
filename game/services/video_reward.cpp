/*
 * Turns the end of a rewarded video into energy or a notice. The handler is made while a scene is
 * running but called later, so it looks the game up again at that moment and copes with a game or
 * world that has gone.
 */
#include "game/services/video_reward.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/core/score_holder.h"
#include "game/services/game_notice.h"

namespace pz {

void grantEnergy(Engine& engine, int amount) {
  Store& store = engine.store();
  store.setInt(keys::Score, store.getInt(keys::Score) + amount);
  // The store is written first and needs no world; without one only the cached balances are
  // skipped.
  if (World* w = engine.world())
    for (Component* c : w->allComponents())
      if (auto* holder = dynamic_cast<ScoreHolder*>(c)) holder->score += amount;
}

std::function<void(AdResult)> videoRewardHandler(const World& world) {
  // Captures a handle that is locked again in the call, not `world`, which may be destroyed by
  // then.
  return [later = laterGameOf(world)](AdResult r) {
    auto game = later.lock();
    if (r == AdResult::Finished) {
      if (game)
        grantEnergy(game->engine, kVideoReward);
      else
        log().error("no game is running to grant " + std::to_string(kVideoReward) + " energy to");
      return;
    }
    log().info("NOads");
    // Without a word the player would wonder where the energy went.
    if (game && game->engine.world())
      showGameNotice(*game->engine.world(), r == AdResult::Skipped ? "^VideoSkipped" : "^VideoFailed");
  };
}

}  // namespace pz
