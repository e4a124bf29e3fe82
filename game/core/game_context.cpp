#include "game/core/game_context.h"

namespace pz {

GameContext& GameContext::get() {
  static GameContext context;
  return context;
}

}  // namespace pz
