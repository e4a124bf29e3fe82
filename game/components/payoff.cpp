/*
 * Runs an object's one-time move, turn and growth, and tells the caller how long to wait.
 * playPayoffs() walks the visible tree, starts each enabled Payoff and returns the longest wait,
 * while run() carries the motion on frame by frame.
 */
#include "game/components/payoff.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pz {

float Payoff::play() {
  if (!started_) {
    started_ = true;
    startedAt_ = time().scaledTime;
    startRoutine(run());
  }
  // A later call gets what is left: with after 0.5 and lasts 0.8, asking 1 second in gives 0.3.
  return std::max(0.f, length() - float(time().scaledTime - startedAt_));
}

Routine Payoff::run() {
  if (after > 0) co_await seconds(after);
  ObjRef self = gameObject();
  // Read after the wait, so the motion starts from wherever the object is by then.
  const Vec3 from = self.position(), size = self.scale();
  const float angle = self.rotation();
  const double begin = time().scaledTime;
  for (float t = 0; t < 1;) {
    co_await nextFrame();
    // A `lasts` of 0 jumps to the end on the next frame instead of dividing by zero.
    t = lasts > 0 ? std::min(1.f, float(time().scaledTime - begin) / lasts) : 1.f;
    const float k = 1 - (1 - t) * (1 - t);  // eases out: it settles instead of stopping dead
    self.setPosition(from + move * k);
    self.setRotation(angle + turn * k);
    self.setScale({size.x * (1 + (grow.x - 1) * k), size.y * (1 + (grow.y - 1) * k), size.z});
  }
}

float playPayoffs(World& w, ObjRef in) {
  const Object* o = w.get(in);
  if (!o || !o->visible()) return 0;
  float longest = 0;
  if (Payoff* p = w.componentOf<Payoff>(in); p && p->enabled) longest = p->play();
  for (ObjRef child : o->children()) longest = std::max(longest, playPayoffs(w, child));
  return longest;
}

namespace {
const bool registered = [] {
  ClassBuilder<Payoff>("Payoff")
      .base<Component>()
      .field("after", &Payoff::after)
      .field("lasts", &Payoff::lasts)
      .field("move", &Payoff::move)
      .field("turn", &Payoff::turn)
      .field("grow", &Payoff::grow)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
