#include "game/components/hold_gauge.h"

#include <algorithm>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"

namespace pz {

void HoldGauge::start() {
  if (!world().get(fill)) return;
  fullScale_ = fill.scale();
  fullPos_ = fill.position();
}

float HoldGauge::progress() const {
  const TouchObjects* t = hold.get();
  if (!t) return 0;
  if (t->wakeup == 1) return 1;
  return std::clamp(float(t->timer) / TouchObjects::kWakeSteps, 0.f, 1.f);
}

void HoldGauge::lateUpdate() {
  const TouchObjects* t = hold.get();
  if (!t) return;
  if (world().get(busy)) busy.setActive(t->press == 1 && t->wakeup != 1);
  const float f = progress();
  if (const Object* o = world().get(steps)) {
    const auto& marks = o->children();
    for (size_t k = 0; k < marks.size(); ++k)
      marks[k].setActive(t->wakeup != 1 && f * (marks.size() + 1) >= k + 1);
  }
  if (!world().get(fill)) return;
  fill.setActive(f > 0);
  if (f <= 0) return;
  float height = 0;
  if (const Panel* p = fill.component<Panel>()) height = p->size.y * fullScale_.y;
  fill.setScale({fullScale_.x, fullScale_.y * f, fullScale_.z});
  fill.setPosition({fullPos_.x, fullPos_.y - (1 - f) * height / 2, fullPos_.z});
}

namespace {
const bool registered = [] {
  ClassBuilder<HoldGauge>("HoldGauge")
      .base<Component>()
      .field("hold", &HoldGauge::hold)
      .field("fill", &HoldGauge::fill)
      .field("busy", &HoldGauge::busy)
      .field("steps", &HoldGauge::steps)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
