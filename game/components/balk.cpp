/*
 * Turns a press into a drawn offset: the pointer handlers set held_ and age_, and lateUpdate works
 * out from them one factor of push for both objects.
 */
#include "game/components/balk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

void Balk::lateUpdate() {
  const float dt = time().unscaledDelta;
  float f = 0;
  if (held_) {
    in_ = std::min(in_ + dt / kIn, 1.f);
    f = in_;
  } else if (age_ >= 0) {
    age_ += dt;
    // Back past the rest and in again, dying away: a spring, not a turn.
    constexpr float kPi = std::numbers::pi_v<float>;
    const float u = age_ / kBack;
    // At u = 0 this equals in_, so a press let go halfway springs back from 0.5 without a jump.
    f = u >= 1 ? 0 : in_ * std::exp(-4 * u) * std::cos(3 * kPi * u);
    // This frame still writes a zero lift below; later frames return early and leave drawnLift
    // alone.
    if (u >= 1) age_ = -1, in_ = 0;
  } else {
    return;
  }
  for (ObjRef r : {first, second})
    if (Object* o = world().get(r)) o->drawnLift = {push.x * f, push.y * f, 0};
  if (world().get(mark)) mark.setActive(held_);
}

namespace {
const bool registered = [] {
  ClassBuilder<Balk>("Balk")
      .base<Component>()
      .field("first", &Balk::first)
      .field("second", &Balk::second)
      .field("mark", &Balk::mark)
      .field("push", &Balk::push)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
