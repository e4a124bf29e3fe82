/*
 * Eases a dropped piece into a free child of `slots`. Each frame it gives up its place while held
 * or out of reach; otherwise it claims one if it has none and moves part of the way there. A claim
 * is just the piece's own `place_`, which other pieces read when they search, so there is no
 * shared list to keep in step.
 */
#include "game/components/nest_in_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/components/drag_object.h"

namespace pz {

void NestInSlot::start() {
  if (!slots) warn("has no slots to settle into");
  drag_ = world().componentOf<DragObject>(gameObject());
}

bool NestInSlot::inReach(Vec3 p) const {
  Vec3 c = slots.worldPosition();
  // `reach` is the full size: a width of 1 accepts 0.5 to either side.
  return std::fabs(p.x - c.x) <= reach.x / 2 && std::fabs(p.y - c.y) <= reach.y / 2;
}

ObjRef NestInSlot::freePlaceNearest(Vec3 p) const {
  ObjRef best;
  float bestD = std::numeric_limits<float>::max();
  for (ObjRef place : slots.get()->children()) {
    bool taken = false;
    for (Component* c : world().allComponents())
      if (auto* other = dynamic_cast<NestInSlot*>(c); other && other != this && other->place_ == place)
        taken = true;
    if (taken) continue;
    Vec3 d = place.worldPosition() - p;
    float dd = d.x * d.x + d.y * d.y;
    if (dd < bestD) bestD = dd, best = place;
  }
  return best;
}

void NestInSlot::update() {
  if (!slots) return;
  ObjRef self = gameObject();
  Vec3 at = self.worldPosition();
  if ((drag_ && drag_->held()) || !inReach(at)) {
    place_ = ObjRef();
    return;
  }
  // A claimed place is kept even if a nearer one comes free. With none free, the search runs again
  // next frame.
  if (!place_) place_ = freePlaceNearest(at);
  if (!place_) return;  // every place taken: it lies where it was dropped
  // A quick ease, most of the way in a fifth of a second, so the player sees it slip in.
  float t = std::clamp(time().delta * 12.f, 0.f, 1.f);
  // At 60 frames a second t is 0.2, a fifth of the remaining gap; the clamp keeps a long frame
  // from overshooting.
  Vec3 to = place_.worldPosition();
  to.z = at.z;
  self.setWorldPosition(at + (to - at) * t);
}

namespace {
const bool registered = [] {
  ClassBuilder<NestInSlot>("NestInSlot")
      .base<Component>()
      .field("slots", &NestInSlot::slots)
      .field("reach", &NestInSlot::reach)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
