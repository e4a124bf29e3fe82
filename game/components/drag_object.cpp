#include "game/components/drag_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/runtime/scene_renderer.h"
#include "game/components/pointer_ray.h"

namespace pz {

const std::vector<DragRow>& dragTable() {
  static const std::vector<DragRow> rows = {
      {"MoveObject", true, false},     {"S2MoveObject", true, false},
      {"MoveObject1", false, false},   {"S2MoveObject1", false, false},
      {"CheckMoveObject", true, true}, {"S2CheckMoveObject", true, true},
  };
  return rows;
}

const DragRow& DragObject::row() const { return classRow<DragRow>(); }

WorldRect playField(const View& view) {
  const float k = view.size / 5.f, halfWidth = view.size * 720.f / 1280.f;
  return {view.centre.x - halfWidth + k * kFieldSide, view.centre.y - view.size + k * kFieldBottom,
          view.centre.x + halfWidth - k * kFieldSide, view.centre.y + view.size - k * kFieldTop};
}

Vec3 insidePlayField(const View& view, Vec3 p, float halfHeight) {
  // Between the top bar and the booster bar, clear of the screen's sides: a piece let go
  // anywhere else could end up under a button or off screen, out of the finger's reach.
  // The bars hide what slides under them, so there the whole piece keeps out; at the sides
  // its middle is enough to reach it (a piece taller than the field keeps to its middle).
  const WorldRect f = playField(view);
  const float lo = f.bottom + halfHeight, hi = f.top - halfHeight;
  return {std::clamp(p.x, f.left, f.right), lo <= hi ? std::clamp(p.y, lo, hi) : (lo + hi) / 2, p.z};
}

float DragObject::halfHeight() const {
  // A big piece (a doormat) held by its middle would otherwise slide half under a bar.
  ObjRef self = gameObject();
  const Image* image = self.component<Image>();
  return image ? 0.5f * std::abs(image->size.y * world().worldScale(self).y) : 0.f;
}

void DragObject::start() {
  start_position_ = gameObject().worldPosition();
}

void DragObject::update() {
  ObjRef self = gameObject();
  if (mouse_down_) {
    Ray ray = rayThroughScreen(world(), input().pointerPosition());
    Vec3 now = self.worldPosition();
    Vec3 want{ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z};
    self.setWorldPosition(insidePlayField(View::of(world()), want, halfHeight()));
    if (row().marks) b2 = 1;
  } else if (row().pins) {
    self.setWorldPosition(start_position_);
  }
}

namespace {
const bool registered = [] {
  for (const DragRow& r : dragTable()) {
    ClassBuilder<DragObject> b(r.name);
    b.row(r).base<Component>().alias("DragObject");
    if (r.marks) b.field("b2", &DragObject::b2);
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
