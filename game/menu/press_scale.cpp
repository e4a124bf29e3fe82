#include "game/menu/press_scale.h"

namespace pz {

void PressScaling::press(ObjRef object, float factor) {
  // A second press without a release (the object was hidden meanwhile) keeps the first
  // resting scale rather than scaling the scaled one.
  if (!held_) rest_ = object.scale();
  held_ = true;
  object.setScale({rest_.x * factor, rest_.y * factor, rest_.z * factor});
}

void PressScaling::release(ObjRef object) {
  if (!held_) return;
  held_ = false;
  object.setScale(rest_);
}

namespace {
const bool registered = [] {
  ClassBuilder<PressScale>("PressScale")
      .base<Component>()
      .field("factor", &PressScale::factor)
      .check([](PressScale& p) -> std::string {
        return p.factor > 0 ? "" : "PressScale needs a positive factor";
      })
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
