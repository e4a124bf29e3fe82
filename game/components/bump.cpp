/*
 * Watches the DragObject on the same object for the frame its hold ends, and starts a bump if the
 * wall is within reach and open is not visible. Until the bump runs out, age_ is turned into an
 * offset along and across the direction stored at the drop.
 */
#include "game/components/bump.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/components/drag_object.h"

namespace pz {

void Bump::lateUpdate() {
  Object* self = world().get(gameObject());
  if (!self) return;
  const DragObject* drag = world().componentOf<DragObject>(gameObject());
  const bool held = drag && drag->held();
  if (held) {
    // Only a bump cut short clears the lift, so a new hold leaves other drawn-only cues alone.
    if (age_ >= 0) self->drawnLift = {};
    age_ = -1;
  } else if (was_held_ && world().get(wall) && !(world().get(open) && open.visible())) {
    const Vec3 at = gameObject().worldPosition(), to = wall.worldPosition();
    const float dx = to.x - at.x, dy = to.y - at.y, d = std::sqrt(dx * dx + dy * dy);
    if (d <= reach) {
      // Dropped right on it: the wall is in the skirting board, so the nudge goes up.
      toward_ = d > 0.02f ? Vec3{dx / d, dy / d, 0} : Vec3{0, 1, 0};
      age_ = 0;
      ++bumps;
    }
  }
  // Set after the test above, which needs the last frame's value to see the release.
  was_held_ = held;
  if (age_ < 0) return;
  age_ += time().unscaledDelta;
  const float u = age_ / kDuration;
  if (u >= 1) {
    age_ = -1;
    self->drawnLift = {};
    return;
  }
  constexpr float kPi = std::numbers::pi_v<float>, kHit = 0.15f;
  float along, across = 0;
  if (u < kHit) {
    along = kNudge * std::sin(kPi / 2 * u / kHit);
  } else {
    // Back off quickly, shake there, then creep back to where it lies.
    const float v = (u - kHit) / (1 - kHit);
    // At v = 0.6 both halves give -kSlide, so they join; at v = 1 the cosine reaches 0.
    along = -kSlide * (v < 0.6f ? std::sin(kPi / 2 * v / 0.6f) : std::cos(kPi / 2 * (v - 0.6f) / 0.4f));
    across = 0.05f * std::sin(6 * kPi * v) * (1 - v);
  }
  // (-y, x) is toward_ turned a quarter turn: with toward_ {1, 0, 0}, across moves only y.
  self->drawnLift = {toward_.x * along - toward_.y * across, toward_.y * along + toward_.x * across, 0};
}

namespace {
const bool registered = [] {
  ClassBuilder<Bump>("Bump")
      .base<Component>()
      .field("wall", &Bump::wall)
      .field("open", &Bump::open)
      .field("reach", &Bump::reach)
      .field("bumps", &Bump::bumps)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
