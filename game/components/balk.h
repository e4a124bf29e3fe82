#pragma once
// A button that is no use still answers (stage 2 level 37's turn-left button: the cannons
// cannot turn that way, the fort wall is behind them). A tap makes `first` and `second`
// jerk toward `push` and spring back, drawn only (Object::drawnLift): nothing moves for
// the level, no clip plays, and the tap counts for nothing.
#include "engine/core/component.h"

namespace pz {

class Balk : public Component {
  PZ_COMPONENT(Balk)
 public:
  void onPointerClick(const PointerEvent&) override { age_ = 0; }
  void lateUpdate() override;

  ObjRef first, second;  // what tries to move
  Vec3 push{-0.12f, 0, 0};  // world units of the furthest jerk

  static constexpr float kDuration = 0.45f;

 private:
  float age_ = -1;  // seconds into the bump; -1 when still
};

}  // namespace pz
