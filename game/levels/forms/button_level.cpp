#include "game/levels/forms/button_level.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pz {

void ButtonLevel::press(int i) {
  const ButtonLevelRow& r = buttonRow();
  if (i == r.right) {
    switchObjects(shown_, r.show.size(), 0);
    r.rootFirst ? rightRoot() : right();
    return;
  }
  if (std::find(r.shakeOnWrong.begin(), r.shakeOnWrong.end(), i) != r.shakeOnWrong.end()) {
    // Every press adds one more shake to the main camera.
    for (Component* c : world().allComponents())
      if (c->classInfo().name == "Camera") {
        world().addComponent(c->gameObject(), "CameraShake");
        break;
      }
  }
  wrong();
}

}  // namespace pz
