#include "game/components/drag_object.h"

#include <cassert>

#include "engine/core/input.h"
#include "engine/core/world.h"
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

const DragRow& DragObject::row() const {
  if (!row_)
    for (const auto& r : dragTable())
      if (r.name == classInfo().name) row_ = &r;
  assert(row_ && "a drag class without a row");
  return *row_;
}

void DragObject::start() {
  start_position_ = gameObject().worldPosition();
}

void DragObject::update() {
  ObjRef self = gameObject();
  if (mouse_down_) {
    Ray ray = rayThroughScreen(world(), input().pointerPosition());
    Vec3 now = self.worldPosition();
    self.setWorldPosition(
        {ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z});
    if (row().marks) b2 = 1;
  } else if (row().pins) {
    self.setWorldPosition(start_position_);
  }
}

namespace {
const bool registered = [] {
  for (const DragRow& r : dragTable()) {
    ClassBuilder<DragObject> b(r.name);
    b.base<Component>().alias("DragObject");
    if (r.marks) b.field("b2", &DragObject::b2);
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
