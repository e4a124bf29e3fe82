/*
 * Finds the game context by casting the host that a world or engine holds; another kind of host,
 * or none, gives null. The component helpers go through the component's world.
 */
#include "game/core/game_context.h"

#include "engine/runtime/engine.h"

namespace pz {

GameContext* gameOf(const World& world) { return dynamic_cast<GameContext*>(world.services().host.get()); }

GameContext* gameOf(const Component& c) { return gameOf(c.world()); }

GameContext* gameOf(const Engine& engine) { return dynamic_cast<GameContext*>(engine.host().get()); }

// The weak pointer does not keep the context alive, so lock it and test the result before use.
std::weak_ptr<GameContext> laterGameOf(const World& world) {
  return std::dynamic_pointer_cast<GameContext>(world.services().host);
}

Engine* engineOf(const Component& c) {
  GameContext* g = gameOf(c);
  return g ? &g->engine : nullptr;
}

Device* deviceOf(const Component& c) {
  GameContext* g = gameOf(c);
  return g ? &g->device : nullptr;
}

}  // namespace pz
