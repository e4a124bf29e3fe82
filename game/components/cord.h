#pragma once
// A cable from one object to another, redrawn every frame, so the TV's cord follows the plug
// wherever the player carries it. The cable is the cord's children, round beads strung
// evenly between the two ends with a little sag: panels are drawn upright, so one stretched
// and turned panel would not reach a plug off to the side. Offsets are in world units from
// each end's centre.
#include "engine/core/component.h"

namespace pz {

class Cord : public Component {
  PZ_COMPONENT(Cord)
 public:
  void start() override { lateUpdate(); }
  void lateUpdate() override;

  ObjRef from, to;
  Vec3 fromOffset, toOffset;
  float sag = 0.12f;  // how far the middle hangs below the straight line, per unit of length
};

}  // namespace pz
