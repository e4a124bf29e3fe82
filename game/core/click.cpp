/*
 * Looks up "Menu" afresh on each call; without an AudioSource there, nothing plays.
 */
#include "game/core/click.h"

#include "engine/core/parts/audio_source.h"
#include "engine/core/world.h"

namespace pz {

void playClick(World& world) {
  ObjRef menu = world.find("Menu");
  if (auto* source = menu.component<AudioSource>()) source->play();
}

}  // namespace pz
