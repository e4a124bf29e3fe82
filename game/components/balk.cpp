#include "game/components/balk.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

void Balk::lateUpdate() {
  if (age_ < 0) return;
  age_ += time().unscaledDelta;
  const float u = std::min(age_ / kDuration, 1.f);
  // Out in the first fifth, then back with a damped wobble: a thud, not a turn.
  constexpr float kPi = 3.14159265f;
  const float k = u < 0.2f ? u / 0.2f : std::exp(-5 * (u - 0.2f)) * std::cos(3 * kPi * (u - 0.2f));
  const float f = u >= 1 ? 0 : k;
  for (ObjRef r : {first, second})
    if (Object* o = world().get(r)) o->drawnLift = {push.x * f, push.y * f, 0};
  if (u >= 1) age_ = -1;
}

namespace {
const bool registered = [] {
  ClassBuilder<Balk>("Balk")
      .base<Component>()
      .field("first", &Balk::first)
      .field("second", &Balk::second)
      .field("push", &Balk::push)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
