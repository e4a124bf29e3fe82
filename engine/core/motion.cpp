/*
 * Keeps one State per gesture, which counts as moving while it is held, latched or has time left.
 * The input calls only change those states; reading() blends the moving gestures into one vector,
 * and advance() runs the clocks and the shake's frame counter, so the shake alternates only as
 * advance() is called.
 */
#include "engine/core/motion.h"

#include <algorithm>

namespace pz {

namespace {
Gesture opposite(Gesture g) {
  switch (g) {
    case Gesture::TiltLeft: return Gesture::TiltRight;
    case Gesture::TiltRight: return Gesture::TiltLeft;
    case Gesture::TiltForward: return Gesture::TiltBack;
    case Gesture::TiltBack: return Gesture::TiltForward;
    default: return g;
  }
}
}  // namespace

float MotionStandIn::pulseSeconds(Gesture g) {
  switch (g) {
    case Gesture::Shake: return 0.5f;
    case Gesture::Jolt:
    case Gesture::FlickLeft:
    case Gesture::FlickRight: return 0.2f;
    default: return 0.5f;
  }
}

void MotionStandIn::hold(Gesture g, bool down) {
  State& s = at(g);
  s.held = down;
  // Taking the larger value keeps a press from cutting short a longer pulse. Release leaves the
  // time alone, so a quick tap still runs out its minimum.
  if (down) s.left = std::max(s.left, kShortest);
}

void MotionStandIn::latch(Gesture g, bool on) {
  at(g).latched = on;
  // Gestures without a counterpart come back from opposite() unchanged; without the comparison
  // they would switch off the latch just set.
  if (on && opposite(g) != g) at(opposite(g)).latched = false;
}

void MotionStandIn::pulse(Gesture g) { at(g).left = std::max(at(g).left, pulseSeconds(g)); }

void MotionStandIn::clear() {
  states_ = {};
  frame_ = 0;
}

bool MotionStandIn::moving(Gesture g) const {
  const State& s = at(g);
  return s.held || s.latched || s.left > 0;
}

bool MotionStandIn::anyMoving() const {
  for (int i = 0; i < kGestureCount; ++i)
    if (moving(Gesture(i))) return true;
  return false;
}

Vec3 MotionStandIn::reading() const {
  // The order below matters: tilts add to the resting vector, then flicks, jolt and shake
  // overwrite single axes. Opposite tilts held together cancel out.
  Vec3 a{0, moving(Gesture::TurnOver) ? 1.f : -1.f, 0};
  if (moving(Gesture::TiltLeft)) a.x -= kTilt;
  if (moving(Gesture::TiltRight)) a.x += kTilt;
  if (moving(Gesture::TiltForward)) {
    a.y += kTilt;
    a.z += kTilt;
  }
  if (moving(Gesture::TiltBack)) {
    a.y -= kTilt;
    a.z -= kTilt;
  }
  if (moving(Gesture::FlickLeft)) a.x = -kFlick;
  if (moving(Gesture::FlickRight)) a.x = kFlick;
  if (moving(Gesture::Jolt)) a.z = kJolt;
  if (moving(Gesture::Shake)) {
    // From rest, an even frame reads (5, 6, 0) and an odd one (-5, -1, 0), since y is replaced
    // only on the outward stroke.
    bool out = frame_ % 2 == 0;
    a.x = out ? kShakeX : -kShakeX;
    if (out) a.y = kShakeY;
  }
  return a;
}

void MotionStandIn::advance(float dt) {
  // Sampled before the clocks run down, so the step in which a shake expires still counts.
  // Otherwise the counter returns to 0 and the next shake starts outward.
  bool shaking = moving(Gesture::Shake);
  for (State& s : states_) s.left = std::max(0.f, s.left - dt);
  frame_ = shaking ? frame_ + 1 : 0;
}

}  // namespace pz
