#include "game/components/scale_with.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pz {

void ScaleWith::start() { own_ = gameObject().scale(); }

void ScaleWith::lateUpdate() {
  if (!world().get(picture)) return;
  // The pinch starts from half size; the piece never shrinks below what it was drawn at.
  const float k = std::max(1.f, picture.scale().x);
  const Vec3 want{own_.x * k, own_.y * k, own_.z};
  if (!(gameObject().scale() == want)) gameObject().setScale(want);
}

namespace {
const bool registered = [] {
  ClassBuilder<ScaleWith>("ScaleWith").base<Component>().field("picture", &ScaleWith::picture).add();
  return true;
}();
}  // namespace

}  // namespace pz
