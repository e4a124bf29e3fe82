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

Vec3 insidePlayField(const View& view, Vec3 p, Vec3 half) {
  // Between the top bar and the booster bar, clear of the screen's sides: a piece let go
  // anywhere else could end up under a button or off screen, out of the finger's reach.
  // A piece wider than the field keeps to its middle.
  const WorldRect f = playField(view);
  auto keep = [](float v, float lo, float hi, float h) {
    return lo + h <= hi - h ? std::clamp(v, lo + h, hi - h) : (lo + hi) / 2;
  };
  return {keep(p.x, f.left, f.right, half.x), keep(p.y, f.bottom, f.top, half.y), p.z};
}

Vec3 DragObject::halfSize() const {
  // A big piece (a doormat) held by its middle would otherwise slide half under a bar.
  ObjRef self = gameObject();
  const Image* image = self.component<Image>();
  if (!image) return {};
  const Vec3 s = world().worldScale(self);
  return {0.5f * std::abs(image->size.x * s.x), 0.5f * std::abs(image->size.y * s.y), 0};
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
    self.setWorldPosition(insidePlayField(View::of(world()), want, halfSize()));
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
