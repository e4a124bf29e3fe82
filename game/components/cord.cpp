#include "game/components/cord.h"

#include <cmath>
#include <numbers>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"

namespace pz {

void Cord::lateUpdate() {
  Panel* panel = world().componentOf<Panel>(gameObject());
  if (!panel || !from || !to) return;
  const Vec3 a = from.worldPosition() + fromOffset, b = to.worldPosition() + toOffset;
  const Vec3 d = b - a;
  ObjRef self = gameObject();
  const Vec3 at = self.worldPosition();
  self.setWorldPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, at.z});
  // The panel runs along its height: upright when the ends are one above the other.
  self.setRotation(float(std::atan2(d.y, d.x) * 180 / std::numbers::pi) - 90.f);
  panel->size.y = std::hypot(d.x, d.y);
}

namespace {
const bool registered = [] {
  ClassBuilder<Cord>("Cord")
      .base<Component>()
      .field("from", &Cord::from)
      .field("to", &Cord::to)
      .field("fromOffset", &Cord::fromOffset)
      .field("toOffset", &Cord::toOffset)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
