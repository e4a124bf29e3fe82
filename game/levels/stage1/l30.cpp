/*
 * Sets the box every frame to the opposite of the energy panel's own active flag.
 */
#include "game/levels/stage1/l30.h"

namespace pz {

void l30::update() {
  Level::update();
  cube.setActive(!Energy.activeSelf());
}

}  // namespace pz
