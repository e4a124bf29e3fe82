#include "game/game.h"

#include "engine/runtime/engine.h"
#include "platform/device.h"

namespace pz {

void installGame(Engine& engine, Device& device) {
  (void)engine;
  (void)device;
}

}  // namespace pz
