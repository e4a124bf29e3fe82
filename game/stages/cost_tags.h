#pragma once
// The prices under a level's Hint and Skip buttons, read from the level's own row: a bolt
// and the energy it costs, or "free" where the hint costs nothing (the free first hint, or
// one already bought). A button the level does not have gets no price.
#include "engine/core/component.h"

namespace pz {

class CostTags : public Component {
  PZ_COMPONENT(CostTags)
 public:
  void update() override;
  ObjRef hintBolt, hintCost, skipBolt, skipCost;
};

}  // namespace pz
