/*
 * Turns tilt or axis input into a body's velocity, with the table row of the registered class
 * choosing the source. start looks up the Body once and keeps the reference; fixedUpdate checks it
 * again on every step and does nothing without it. All the names share one C++ class and differ in
 * row and default speed.
 */
#include "game/components/velocity_driver.h"

#include <cassert>

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace pz {

const std::vector<VelocityRow>& velocityTable() {
  static const std::vector<VelocityRow> rows = {
      {"transformAcc", SteerInput::TiltXY, 0.5f},  {"S2transformAcc", SteerInput::TiltXY, 0.5f},
      {"transformAcc1", SteerInput::TiltX, 0.1f},  {"S2transformAcc1", SteerInput::TiltX, 0.1f},
      {"transformAcc2", SteerInput::TiltXY, 0.1f}, {"moveControl", SteerInput::Axes, 0.1f},
      {"S2moveControl", SteerInput::Axes, 0.1f},
  };
  return rows;
}

const VelocityRow& VelocityDriver::row() const { return classRow<VelocityRow>(); }

void VelocityDriver::start() {
  rb_ = CRef<Body>(gameObject().component<Body>());
  if (!rb_) warn("has no Body on its object to steer");
}

void VelocityDriver::fixedUpdate() {
  Body* body = rb_.get();
  if (!body) return;
  const Input& in = input();
  switch (row().input) {
    case SteerInput::TiltXY:
      move_input_ = in.acceleration.x;
      move_input1_ = in.acceleration.y;
      break;
    case SteerInput::TiltX:
      move_input_ = in.acceleration.x;
      move_input1_ = 0;
      break;
    case SteerInput::Axes:
      move_input_ = in.axis("Horizontal");
      move_input1_ = in.axis("Vertical");
      break;
  }
  // With speed 0.5, a reading of x 0.4 gives 0.2 units per second; z is held at 0.
  body->velocity = {move_input_ * speed, move_input1_ * speed, 0};
}

namespace {
const bool registered = [] {
  // The factory keeps a reference to r, which stays valid because the rows live in a function's
  // static vector that is never changed.
  for (const VelocityRow& r : velocityTable())
    ClassBuilder<VelocityDriver>(r.name, [&r] { return std::make_unique<VelocityDriver>(r); })
        .row(r)
        .base<Component>()
        .alias("VelocityDriver")
        .field("speed", &VelocityDriver::speed)
        .add();
  return true;
}();
}  // namespace

}  // namespace pz
