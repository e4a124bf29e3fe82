#include "game/components/zoom_glass.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "game/components/pinch_zoom.h"
#include "game/core/click.h"

namespace pz {

void ZoomGlass::start() {
  if (!world().componentOf<PinchZoom>(picture)) warn("has no picture with a zoom");
}

void ZoomGlass::onPointerClick(const PointerEvent& e) {
  const PinchZoom* z = world().componentOf<PinchZoom>(picture);
  if (!z) return;
  playClick(world());
  Input& in = input();
  if (in.standInPinching()) return;
  // The zoom starts from 0.5 at the first pinch frame, and only acts at its limit on a frame
  // that finds it there still spreading: two frames' spread to spare.
  const float from = std::max(z->zoom().x, 0.5f);
  const float need = std::max(0.f, float(z->row().maxZoom) - from) * PinchZoom::kPixelsPerZoom + 1;
  in.standInPinch(e.screen, need * kFrames / (kFrames - 2), kFrames);
}

namespace {
const bool registered = [] {
  ClassBuilder<ZoomGlass>("ZoomGlass").base<Component>().field("picture", &ZoomGlass::picture).add();
  return true;
}();
}  // namespace

}  // namespace pz
