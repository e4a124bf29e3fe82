#pragma once
// Steers a physics body by the phone's tilt or the input axes: every physics step the
// body's velocity is overwritten with input × speed, so gravity and knocks last one step
// only and the body stops as soon as the input is zero. One class for transformAcc,
// transformAcc1, transformAcc2, moveControl and their S2 twins.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/body.h"

namespace pz {

enum class SteerInput {
  TiltXY,  // acceleration x and y
  TiltX,   // acceleration x; vertical velocity held at 0
  Axes,    // the axes "Horizontal" and "Vertical"
};

struct VelocityRow {
  std::string name;  // transformAcc, S2transformAcc, ...
  SteerInput input;
  float speed;  // default; the scene may set another
};

const std::vector<VelocityRow>& velocityTable();

class VelocityDriver : public Component {
  PZ_COMPONENT(VelocityDriver)
 public:
  VelocityDriver() = default;
  // A new driver of that class, with the class's default speed.
  explicit VelocityDriver(const VelocityRow& row) : speed(row.speed) {}
  void start() override;
  void fixedUpdate() override;
  // This class's row of the table.
  const VelocityRow& row() const;

  float speed = 0.1f;  // world units per second per unit of input

 private:
  float move_input_ = 0;   // last horizontal input
  float move_input1_ = 0;  // last vertical input
  CRef<Body> rb_;
};

}  // namespace pz
