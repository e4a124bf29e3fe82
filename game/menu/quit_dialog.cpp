/*
 * Asks before the game ends, using an overlay that is found again by its object name. No flag
 * records that the dialog is open: each call searches the world, destroys a dialog it finds and
 * otherwise builds a new one.
 */
#include "game/menu/quit_dialog.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "game/core/click.h"
#include "game/core/game_context.h"
#include "game/i18n/localization.h"
#include "platform/service_overlay.h"

namespace pz {

namespace {
ObjRef findDialog(World& world) {
  // A dialog already marked for destruction may still be listed; skipping it lets a new Back open
  // a fresh one.
  for (ObjRef r : world.allObjects())
    if (r.name() == kQuitDialogName && !r.get()->pendingDestroy()) return r;
  return {};
}
}  // namespace

void backInMenu(World& world) {
  if (ObjRef open = findDialog(world)) {
    world.destroy(open);
    return;
  }
  Localization* loc = Localization::of(world);
  // Without a translator there is no text to ask with, so the call ends with neither a dialog nor
  // a quit.
  if (!loc) {
    log().warning("no translator in scene " + world.sceneName + " to ask before quitting");
    return;
  }
  Overlay o = Overlay::create(world, kQuitDialogName, true);
  ObjRef dialog = o.root();
  o.panel({}, {0, 0.2f}, {4.8f, 2.8f}, "#ffffff", 0.35f);
  o.label({}, {0, 0.95f}, loc->lookup("^QuitAsk"), 0.4f, "#264653", true, 4.4f, "QuitAsk");
  World* w = &world;
  o.button({}, "QuitYes", {-1.2f, -0.45f}, {2.0f, 0.8f}, loc->lookup("^QuitYes"), [w] {
    playClick(*w);
    log().info("quit: the player chose to leave");
    if (GameContext* game = gameOf(*w)) game->engine.requestQuit();
  }, "#e76f51");
  o.button({}, "QuitNo", {1.2f, -0.45f}, {2.0f, 0.8f}, loc->lookup("^QuitNo"), [w, dialog] {
    playClick(*w);
    w->destroy(dialog);
  });
}

}  // namespace pz
