/*
 * Strings the object's children between two offset end points, spacing them by index and lowering
 * them along a parabola.
 */
#include "game/components/cord.h"

#include <cmath>

#include "engine/core/world.h"

namespace pz {

void Cord::lateUpdate() {
  const Object* o = world().get(gameObject());
  if (!o || !from || !to) return;
  const Vec3 a = from.worldPosition() + fromOffset, b = to.worldPosition() + toOffset;
  const Vec3 d = b - a;
  ObjRef self = gameObject();
  // Done before the beads are placed, since moving the parent afterwards would carry them along.
  self.setWorldPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, self.worldPosition().z});
  const auto& beads = o->children();
  const float n = float(beads.size()), drop = sag * std::hypot(d.x, d.y);
  for (size_t i = 0; i < beads.size(); ++i) {
    // A lone bead goes to the middle, which also avoids dividing by n - 1 = 0.
    const float t = n > 1 ? float(i) / (n - 1) : 0.5f;
    const Vec3 at = a + d * t;
    ObjRef bead = beads[i];
    // The factor 4t(1 - t) is 0 at the ends and 1 at t = 0.5: with sag 0.12, ends 2 apart give a
    // drop of 0.24 there.
    bead.setWorldPosition({at.x, at.y - drop * 4 * t * (1 - t), bead.worldPosition().z});
  }
}

namespace {
const bool registered = [] {
  ClassBuilder<Cord>("Cord")
      .base<Component>()
      .field("from", &Cord::from)
      .field("to", &Cord::to)
      .field("fromOffset", &Cord::fromOffset)
      .field("toOffset", &Cord::toOffset)
      .field("sag", &Cord::sag)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
