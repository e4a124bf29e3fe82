#pragma once
// Press feedback for the menu's tappable things: the object takes a slightly different
// scale while a finger is down on it and gets back exactly the scale it had before.
#include "engine/core/component.h"

namespace pz {

// Remembers the resting scale across one press, so taps never make an object creep.
class PressScaling {
 public:
  // Scales the object by `factor` from the scale it rests at.
  void press(ObjRef object, float factor);
  // Gives the object back its resting scale; nothing when no press is held.
  void release(ObjRef object);
  bool held() const { return held_; }

 private:
  Vec3 rest_{1, 1, 1};
  bool held_ = false;
};

// Shrinks a button a little while it is held (the stage tiles, panel buttons).
class PressScale : public Component {
  PZ_COMPONENT(PressScale)
 public:
  void onPointerDown(const PointerEvent&) override { scaling_.press(gameObject(), factor); }
  void onPointerUp(const PointerEvent&) override { scaling_.release(gameObject()); }
  float factor = 0.95f;

 private:
  PressScaling scaling_;
};

}  // namespace pz
