/*
 * Shows how far a TouchObjects hold has got. lateUpdate turns its press, wakeup and timer into a
 * busy sign, step marks and a fill shrunk from the size saved at start. With blip above 0 the fill
 * drains toward the progress instead of dropping at once, while the marks follow the progress
 * itself.
 */
#include "game/components/hold_gauge.h"

#include <algorithm>

#include "engine/core/parts/visuals.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

void HoldGauge::start() {
  if (!world().get(fill)) return;
  // lateUpdate scales from these saved values; scaling the fill's current size would shrink it
  // further every frame.
  fullScale_ = fill.scale();
  fullPos_ = fill.position();
}

float HoldGauge::progress() const {
  const TouchObjects* t = hold.get();
  if (!t) return 0;
  // Once woken the hold counts as full, whatever the timer says.
  if (t->wakeup == 1) return 1;
  return std::clamp(float(t->timer) / TouchObjects::kWakeSteps, 0.f, 1.f);
}

void HoldGauge::lateUpdate() {
  const TouchObjects* t = hold.get();
  if (!t) return;
  const bool pressed = t->press == 1 && t->wakeup != 1;
  if (world().get(busy)) busy.setActive(pressed);
  const float f = progress();
  if (blip > 0) {
    // A new press starts from the blip, not from what an earlier hold left draining: the
    // count has started over, and the gauge must not claim more.
    if (pressed && !was_pressed_) shown_ = std::max(blip, f);
    shown_ = std::max(shown_ - kDrain * time().unscaledDelta, f);
    if (Object* self = gameObject().get()) self->drawnScale = pressed ? kSink : 1;
  } else {
    shown_ = f;
  }
  was_pressed_ = pressed;
  if (const Object* o = world().get(steps)) {
    const auto& marks = o->children();
    // Marks split the hold evenly: three of them show from f = 0.25, 0.5 and 0.75, and all hide
    // once it has woken.
    for (size_t k = 0; k < marks.size(); ++k)
      marks[k].setActive(t->wakeup != 1 && f * (marks.size() + 1) >= k + 1);
  }
  if (!world().get(fill)) return;
  const float g = shown_;
  fill.setActive(g > 0);
  if (g <= 0) return;
  float height = 0;
  if (const Panel* p = fill.component<Panel>()) height = p->size.y * fullScale_.y;
  fill.setScale({fullScale_.x, fullScale_.y * g, fullScale_.z});
  // Lowering the centre by half the lost height keeps the bottom edge still: height 2 at g = 0.5
  // moves down 0.5.
  fill.setPosition({fullPos_.x, fullPos_.y - (1 - g) * height / 2, fullPos_.z});
}

namespace {
const bool registered = [] {
  ClassBuilder<HoldGauge>("HoldGauge")
      .base<Component>()
      .field("hold", &HoldGauge::hold)
      .field("fill", &HoldGauge::fill)
      .field("busy", &HoldGauge::busy)
      .field("steps", &HoldGauge::steps)
      .field("blip", &HoldGauge::blip)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
