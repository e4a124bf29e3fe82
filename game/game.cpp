#include "game/game.h"

#include "engine/runtime/engine.h"
#include "game/core/game_context.h"
#include "platform/device.h"

namespace pz {

void installGame(Engine& engine, Device& device) {
  GameContext& g = GameContext::get();
  g = GameContext{};
  g.engine = &engine;
  g.device = &device;
}

}  // namespace pz
