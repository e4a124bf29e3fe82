#pragma once
// A button that must be held: counts the physics steps the pointer holds it and latches
// `wakeup` after 150 of them (three seconds of game time). Only the level clears the latch.
#include "engine/core/component.h"

namespace pz {

class TouchObjects : public Component {
  PZ_COMPONENT(TouchObjects)
 public:
  static constexpr int kWakeSteps = 150;

  void onPointerDown(const PointerEvent&) override { press = 1; }
  // Letting go restarts the count but keeps the latch.
  void onPointerUp(const PointerEvent&) override {
    press = 0;
    timer = 0;
  }
  void fixedUpdate() override;

  int press = 0;   // 1 while held
  int timer = 0;   // physics steps held so far
  int wakeup = 0;  // 1 once a hold lasted kWakeSteps
};

}  // namespace pz
