#pragma once
// Moving the phone without moving it: the desktop's keys and the on-screen motion pad hold
// gestures here, and this gives the accelerometer reading a phone moved that way would.
// While any gesture moves, Input reads this instead of the device (see Input::beginFrame).
#include <array>

#include "engine/core/math.h"

namespace pz {

enum class Gesture { TiltLeft, TiltRight, TiltForward, TiltBack, TurnOver, Shake, Jolt, FlickLeft, FlickRight };
inline constexpr int kGestureCount = 9;

class MotionStandIn {
 public:
  // A key: moves while held, and at least kShortest from the press, so that a tap shorter
  // than a physics step still reaches the levels.
  void hold(Gesture g, bool down);
  // A toggle on the pad: moves until switched off. Tilts to opposite sides exclude each other.
  void latch(Gesture g, bool on);
  // A tap on the pad: moves for the gesture's own time (pulseSeconds).
  void pulse(Gesture g);
  void clear();

  bool moving(Gesture g) const;
  bool latched(Gesture g) const { return at(g).latched; }
  bool anyMoving() const;

  // What the accelerometer reads this frame, in g: rest is (0, -1, 0).
  Vec3 reading() const;
  // Runs the gestures' clocks down; a shake changes direction every frame.
  void advance(float dt);

  static constexpr float kShortest = 0.15f;
  static float pulseSeconds(Gesture g);

  // Readings, past every threshold a level asks for and no further than a hand would go.
  static constexpr float kTilt = 0.5f;   // a held tilt rolls, and stops at a bump
  static constexpr float kFlick = 3.f;   // across the screen
  static constexpr float kJolt = 3.f;    // through the screen, toward the player
  static constexpr float kShakeX = 5.f;  // a hard shake, across and along the screen
  static constexpr float kShakeY = 6.f;

 private:
  struct State {
    bool held = false, latched = false;
    float left = 0;  // seconds still to move after a press or a pulse
  };
  State& at(Gesture g) { return states_[size_t(g)]; }
  const State& at(Gesture g) const { return states_[size_t(g)]; }
  std::array<State, kGestureCount> states_{};
  unsigned frame_ = 0;
};

}  // namespace pz
