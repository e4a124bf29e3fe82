#include "game/components/touch_swipe.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "game/core/click.h"

namespace pz {

void Touchswipe::update() {
  if (input().touchCount() < 1) return;
  float dx = input().touches()[0].delta.x;
  if (dx > 0) push(kStep);
  if (dx < 0) push(-kStep);
}

void Touchswipe::push(float dx) {
  playClick(world());
  // Along the object's own x axis, which turns with the object and its parents.
  ObjRef self = gameObject();
  float rad = world().worldRotation(self) * float(M_PI) / 180.f;
  self.setWorldPosition(self.worldPosition() + Vec3{dx * std::cos(rad), dx * std::sin(rad), 0});
}

namespace {
const bool registered = [] {
  ClassBuilder<Touchswipe>("Touchswipe").base<Component>().add();
  return true;
}();
}  // namespace

}  // namespace pz
