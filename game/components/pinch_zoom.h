#pragma once
// Two-finger zoom of a picture: a pixel of change in the fingers' distance changes the scale
// by 0.01, between a lower and an upper limit tested on x only. The first pinch frame starts
// from 0.5 whatever scale the picture had. At the upper limit scale1 completes its level and
// scale2 raises a flag for its level; scale only stops. One class for the three.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/components/zoom_completable.h"
#include "game/core/contact_flags.h"

namespace pz {

enum class ZoomLimitAction {
  Stop,      // scale: the zoom stops
  Complete,  // scale1: plays the level's payoffs, then shows its V and starts its completion,
             // on every such frame
  Flag,      // scale2: sets b75 of its flag holder
};

struct ZoomRow {
  std::string name;  // scale, scale1, scale2
  double minZoom;    // no zooming out once zoom.x is at or below this
  double maxZoom;    // no zooming in once zoom.x is at or above this
  ZoomLimitAction atMax;
};

const std::vector<ZoomRow>& zoomTable();

class PinchZoom : public Component {
  PZ_COMPONENT(PinchZoom)
 public:
  void start() override;
  void update() override;
  // This class's row of the table.
  const ZoomRow& row() const;
  // The current zoom; (0, 0, 0) until the first pinch.
  Vec3 zoom() const { return zoom_; }
  // Pixels the fingers spread for each step of zoom (0.01 a pixel).
  static constexpr float kPixelsPerZoom = 100.f;

  ObjRef image1;                // the picture whose local scale changes
  CRef<ZoomCompletable> level;  // scale1: sc, the level completed by zooming in
  CRef<FlagHolder> flags;       // scale2: sc, the holder of b75

 private:
  void reachedMax();
  // What the zoom uncovered plays out first; then the right mark and the completion.
  Routine complete();
  void clipPicture();
  Vec3 zoom_;
};

}  // namespace pz
