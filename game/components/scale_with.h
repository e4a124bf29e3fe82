#pragma once
// A piece that lives outside a zoomed picture but belongs in it (stage 2 level 35's mouse):
// it grows as the picture does, never below its own size, so it keeps the picture's scale.
// It grows up from its bottom edge and stays inside the picture's frame (its Clip), so at
// any zoom, and wherever it is dragged, it is drawn whole within the picture.
#include "engine/core/component.h"

namespace pz {

class ScaleWith : public Component {
  PZ_COMPONENT(ScaleWith)
 public:
  void start() override;
  void lateUpdate() override;

  ObjRef picture;  // the zoomed picture whose scale it follows

 private:
  void keepInFrame();
  Vec3 own_{1, 1, 1};
};

}  // namespace pz
