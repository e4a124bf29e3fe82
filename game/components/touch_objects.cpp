/*
 * Counts physics steps while press is 1 and latches wakeup at kWakeSteps; the count runs on past
 * that until the pointer lifts.
 */
#include "game/components/touch_objects.h"

namespace pz {

void TouchObjects::fixedUpdate() {
  if (press == 1) ++timer;
  if (timer >= kWakeSteps) wakeup = 1;
}

namespace {
const bool registered = [] {
  ClassBuilder<TouchObjects>("TouchObjects")
      .base<Component>()
      .field("press", &TouchObjects::press)
      .field("timer", &TouchObjects::timer)
      .field("wakeup", &TouchObjects::wakeup)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
