#include "game/game.h"

#include "game/core/log_on_change.h"
#include "game/i18n/localization.h"
#include "platform/service_overlay.h"

#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/store_notice.h"
#include "platform/device.h"

namespace pz {

void installGame(Engine& engine, Device& device) {
  auto game = std::make_shared<GameContext>(engine, device);
  engine.setHost(game);
  // The store was opened before any scene; its trouble waits for the first scene with texts.
  auto previous = engine.onSceneLoaded;
  GameContext* g = game.get();  // the engine keeps it as long as it calls this
  engine.onSceneLoaded = [&engine, previous, g](World& w) {
    if (previous) previous(w);
    offerStoreNotice(w, engine.store().trouble(), g->storeNoticeShown);
  };
  forgetLoggedTopics();
  setOverlayWords([](World& world, const std::string& key, const std::vector<std::string>& args) {
    return translate(world, key, args);
  });
}

}  // namespace pz
