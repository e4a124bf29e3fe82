/*
 * Tests `piece` against a box around this object each frame and moves it in x only.
 */
#include "game/components/keep_clear.h"

#include <cmath>

#include "engine/core/world.h"

namespace pz {

void KeepClear::lateUpdate() {
  if (!world().get(piece)) return;
  const Vec3 at = gameObject().worldPosition();
  Vec3 p = piece.worldPosition();
  if (std::abs(p.x - at.x) >= halfWidth || std::abs(p.y - at.y) >= halfHeight) return;
  // With centre 5 and halfWidth 2, a piece at 4 goes to 3; one exactly on the centre goes right,
  // to 7.
  p.x = p.x < at.x ? at.x - halfWidth : at.x + halfWidth;
  piece.setWorldPosition(p);
}

namespace {
const bool registered = [] {
  ClassBuilder<KeepClear>("KeepClear")
      .base<Component>()
      .field("piece", &KeepClear::piece)
      .field("halfWidth", &KeepClear::halfWidth)
      .field("halfHeight", &KeepClear::halfHeight)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
