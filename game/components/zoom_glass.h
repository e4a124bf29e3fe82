#pragma once
// A magnifier in a zoomable picture: a tap on it spreads two stand-in fingers (the same ones
// the on-screen pad uses) far enough for the picture's zoom to reach its upper limit and
// act there, so one finger can do what a pinch does, through the very same zoom.
#include "engine/core/component.h"

namespace pz {

class ZoomGlass : public Component {
  PZ_COMPONENT(ZoomGlass)
 public:
  void start() override;
  void onPointerClick(const PointerEvent& e) override;

  ObjRef picture;  // the object with the zoom (scale, scale1, scale2)
  static constexpr int kFrames = 24;  // frames the fingers take to spread
};

}  // namespace pz
