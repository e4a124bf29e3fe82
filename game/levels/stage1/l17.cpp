/*
 * Moves a card with the pointer and completes the level when it touches the right target, swapping
 * text for dog on the way.
 */
#include "game/levels/stage1/l17.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "game/components/pointer_ray.h"

namespace pz {

void l17::update() {
  Level::update();
  if (!mouse_down_) return;
  ObjRef self = gameObject();
  Ray ray = rayThroughScreen(world(), input().pointerPosition());
  Vec3 now = self.worldPosition();
  // Only x and y follow the ray, taken 0.5 along it; z keeps the card's depth.
  self.setWorldPosition(
      {ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z});
}

void l17::onTriggerEnter(ObjRef other) {
  // Other tags are ignored, not answered wrong, and copies with another index never judge.
  if (index != 1 || other.tag() != "yes") return;
  dog.setActive(true);
  text.setActive(false);
  right();
}

std::string l17::checkText() const {
  // Hiding the card's own object would end the completion the drop starts on it.
  return world().isInside(gameObject(), text) ? "text must lie inside the dragged card, not hold it" : "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l17>("l17");
  return true;
}();
}  // namespace

}  // namespace pz
