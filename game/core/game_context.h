#pragma once
// What game components reach beyond their scene: the engine and the device it runs on.
// installGame gives one to each engine, which hands it to every world it loads; a component
// reaches it through its own world, so two engines in one process never share it.
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace pz {

class Engine;
class Device;

struct GameContext : HostContext {
  GameContext(Engine& e, Device& d) : engine(e), device(d) {}
  Engine& engine;
  Device& device;
  // The code of the language texts are shown in ("EN", "DE", ...); "" before any is set.
  std::string language;
  // Whether this run has put up the notice about the store's trouble at open.
  bool storeNoticeShown = false;
};

// The game installed on the engine that loaded this world; null for a world of no game
// (a bare World in a test).
GameContext* gameOf(const World& world);
GameContext* gameOf(const Component& c);
GameContext* gameOf(const Engine& engine);
// For an answer that may come after its scene, or its engine, is gone.
std::weak_ptr<GameContext> laterGameOf(const World& world);
Engine* engineOf(const Component& c);
Device* deviceOf(const Component& c);

}  // namespace pz
