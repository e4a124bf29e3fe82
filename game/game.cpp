#include "game/game.h"

#include "game/core/log_on_change.h"

#include "engine/runtime/engine.h"
#include "game/core/game_context.h"
#include "platform/device.h"

namespace pz {

void installGame(Engine& engine, Device& device) {
  GameContext& g = GameContext::get();
  g = GameContext{};
  g.engine = &engine;
  g.device = &device;
  forgetLoggedTopics();
}

}  // namespace pz
