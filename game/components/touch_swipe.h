#pragma once
// Pushes its object sideways by a fixed 0.9 units, along its own x axis, on every frame in
// which the first finger moves left or right, however far the finger went. Clicks each time.
#include "engine/core/component.h"

namespace pz {

class Touchswipe : public Component {
  PZ_COMPONENT(Touchswipe)
 public:
  static constexpr float kStep = 0.9f;
  void update() override;

 private:
  void push(float dx);
};

}  // namespace pz
