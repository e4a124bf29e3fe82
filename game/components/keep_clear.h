#pragma once
// Something that turns up where a loose piece may have been left (stage 2 level 36's poured
// cup, where the milk glass may stand under the spout): while it is shown, the piece is slid
// sideways out of its width, to whichever side it is already on, so neither is drawn into the
// other. Drawn places only; it answers nothing.
#include "engine/core/component.h"

namespace pz {

class KeepClear : public Component {
  PZ_COMPONENT(KeepClear)
 public:
  void lateUpdate() override;

  ObjRef piece;          // the loose piece kept out of the way
  float halfWidth = 0;   // world units either side of this object's centre kept clear
  float halfHeight = 0;  // and above and below it; a piece further off is left alone
};

}  // namespace pz
