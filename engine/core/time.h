#pragma once
#include <cstdint>

namespace pz {

// Frame and physics clocks. The scale is global and outlives scene loads.
struct Time {
  double unscaledTime = 0;  // seconds since launch, real frames
  double scaledTime = 0;    // game time: what waits count
  float unscaledDelta = 0;
  float delta = 0;          // scaled; the physics step inside fixed updates
  float timeScale = 1;
  uint64_t frame = 0;
  static constexpr float kFixedStep = 0.02f;  // seconds of scaled time per physics step
  uint64_t physicsSteps = 0;
};

}  // namespace pz
