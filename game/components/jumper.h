#pragma once
// Jumps on the space key: one impulse straight up per press, however long the key is held.
// jump and S2jump share this class.
#include "engine/core/component.h"
#include "engine/physics/body.h"

namespace pz {

class Jumper : public Component {
  PZ_COMPONENT(Jumper)
 public:
  void start() override;
  void update() override;

  float force = 6;  // impulse, world up

 private:
  CRef<Body> player_;
};

}  // namespace pz
