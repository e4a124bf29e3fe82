#pragma once
// The "no, thanks" of a video offer: its handler NoADS does nothing, so an offer's close
// button can bind to it and hide the offer through its second binding, showing no video.
#include "engine/core/component.h"

namespace pz {

class NoADS : public Component {
  PZ_COMPONENT(NoADS)
 public:
  // Declines the offer: nothing is shown and nothing is granted.
  void decline() {}
};

}  // namespace pz
