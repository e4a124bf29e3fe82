#include "game/levels/stage1/l4.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/components/pointer_ray.h"

namespace pz {

namespace {
// The target tag each piece belongs on, by index 1 .. 3.
constexpr const char* kTargets[] = {"yes", "win", "no"};
}  // namespace

std::string l4::checkHolder() const {
  FlagHolder* h = sc.get();
  if (!h) return "";  // the shared-parts check reports a missing wire
  if (h->classInfo().name != holderClass())
    return std::string("sc must be a ") + holderClass() + ", not a " + h->classInfo().name;
  return "";
}

void l4::update() {
  Level::update();
  if (!mouse_down_) return;
  // Centre under the finger, at the piece's own depth.
  Ray ray = rayThroughScreen(world(), input().pointerPosition());
  ObjRef self = gameObject();
  float z = self.worldPosition().z;
  self.setWorldPosition(
      {ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, z});
}

void l4::onTriggerEnter(ObjRef other) {
  if (index >= 1 && index <= 3 && other.tag() == kTargets[index - 1]) {
    click();
    sc->flags[size_t(index - 1)] = 1;
    world().spawn(smile);
    log().info("Yes");
  }
  // Checked after every contact, so the copy on the last piece placed completes.
  if (sc->allSet()) right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l4>("l4");
  return true;
}();
}  // namespace

}  // namespace pz
