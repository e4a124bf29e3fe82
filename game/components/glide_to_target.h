#pragma once
// Glides its object towards a target: each frame it covers half the frame time's share of
// the remaining way, so it slows as it nears and never overshoots, and it keeps following
// a target that moves. moveInObjects, moveInObjects1 and S2moveInObjects share this class.
#include <array>

#include "engine/core/component.h"

namespace pz {

inline constexpr std::array<const char*, 3> kGlideClasses = {"moveInObjects", "moveInObjects1",
                                                             "S2moveInObjects"};

class GlideToTarget : public Component {
  PZ_COMPONENT(GlideToTarget)
 public:
  void start() override;
  void update() override;

  ObjRef Target;
};

}  // namespace pz
