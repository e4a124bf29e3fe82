#include "game/services/video_reward.h"

#include <map>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/core/score_holder.h"
#include "game/services/game_notice.h"

namespace pz {

void grantEnergy(int amount) {
  Engine* engine = GameContext::get().engine;
  if (!engine) {
    log().error("no game is running to grant " + std::to_string(amount) + " energy to");
    return;
  }
  Store& store = engine->store();
  store.setInt(keys::Score, store.getInt(keys::Score) + amount);
  if (World* w = engine->world())
    for (Component* c : w->allComponents())
      if (auto* holder = dynamic_cast<ScoreHolder*>(c)) holder->score += amount;
}

const std::function<void(AdResult)>& videoRewardHandler(const std::string& className) {
  static std::map<std::string, std::function<void(AdResult)>> handlers;
  auto it = handlers.find(className);
  if (it == handlers.end())
    it = handlers
             .emplace(className,
                      [](AdResult r) {
                        if (r == AdResult::Finished) {
                          grantEnergy(kVideoReward);
                          return;
                        }
                        log().info("NOads");
                        // Without a word the player would wonder where the energy went.
                        Engine* engine = GameContext::get().engine;
                        if (engine && engine->world())
                          showGameNotice(*engine->world(),
                                         r == AdResult::Skipped ? "^VideoSkipped" : "^VideoFailed");
                      })
             .first;
  return it->second;
}

}  // namespace pz
