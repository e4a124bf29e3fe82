#pragma once
// A button that is no use still answers (stage 2 level 37's turn-left button: the cannons
// cannot turn that way, the fort wall is behind them). While the finger is down `first` and
// `second` are pushed toward `push` and stay there; let go, they spring back with a wobble.
// Drawn only (Object::drawnLift): nothing moves for the level, no clip plays, and the press
// counts for nothing. `mark` shows while they are pushed, until they start back.
#include "engine/core/component.h"

namespace pz {

class Balk : public Component {
  PZ_COMPONENT(Balk)
 public:
  void onPointerDown(const PointerEvent&) override { held_ = true; }
  void onPointerUp(const PointerEvent&) override {
    held_ = false;
    age_ = 0;
  }
  void lateUpdate() override;

  ObjRef first, second;  // what tries to move
  ObjRef mark;           // the bump's mark where they hit, shown while pushed; may be unset
  Vec3 push{-0.2f, 0, 0};  // world units of the push

  // Seconds to reach the push, and to settle back after the release.
  static constexpr float kIn = 0.08f, kBack = 0.7f;

 private:
  bool held_ = false;
  float in_ = 0;    // 0 to 1: how far pushed
  float age_ = -1;  // seconds since the release; -1 when still
};

}  // namespace pz
