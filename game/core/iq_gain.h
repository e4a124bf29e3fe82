#pragma once
// The completion panel's line about the IQ: what it was and what it is now, or that this
// level had already been counted, so a replay does not look like a gain.
#include "engine/core/component.h"

namespace pz {

class IqGain : public Component {
  PZ_COMPONENT(IqGain)
 public:
  void show(int before, int after);
  int before = 0, after = 0;
};

}  // namespace pz
