#pragma once
// A cable drawn as its object's panel, stretched every frame from one object to another, so
// the TV's cord follows the plug wherever the player carries it. Offsets are in world units
// from each end's centre; the cord's parent must be upright and unscaled (a level root).
#include "engine/core/component.h"

namespace pz {

class Cord : public Component {
  PZ_COMPONENT(Cord)
 public:
  void start() override { lateUpdate(); }
  void lateUpdate() override;

  ObjRef from, to;
  Vec3 fromOffset, toOffset;
};

}  // namespace pz
