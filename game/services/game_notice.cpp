/*
 * Puts a translated line on a small overlay and hangs a countdown on the overlay's root, which
 * destroys that object once the time runs out. The root's name is what lets a later call find and
 * replace a notice still showing.
 */
#include "game/services/game_notice.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/i18n/localization.h"
#include "platform/service_overlay.h"

namespace pz {

void showGameNotice(World& world, const std::string& key, double seconds) {
  Localization* loc = Localization::of(world);
  if (!loc) {
    log().warning("no translator in scene " + world.sceneName + " for the notice " + key);
    return;
  }
  // Objects already waiting to be destroyed are passed over, so none is destroyed twice.
  for (ObjRef r : world.allObjects())
    if (r.name() == kGameNoticeName && !r.get()->pendingDestroy()) world.destroy(r);
  Overlay o = Overlay::create(world, kGameNoticeName, false);
  o.panel({}, {0, -2.9f}, {5.2f, 1.0f}, "#264653", 0.3f);
  o.label({}, {0, -2.9f}, loc->lookup(key), 0.27f, "#ffffff", true, 4.8f, kGameNoticeTextName);
  world.addComponent<GameNotice>(o.root())->left = float(seconds);
}

void GameNotice::update() {
  // The unscaled delta keeps the countdown running at real speed when game time is slowed or
  // stopped.
  left -= time().unscaledDelta;
  if (left <= 0) world().destroy(gameObject());
}

namespace {
const bool registered = [] {
  ClassBuilder<GameNotice>("GameNotice").base<Component>().field("left", &GameNotice::left).add();
  return true;
}();
}  // namespace

}  // namespace pz
