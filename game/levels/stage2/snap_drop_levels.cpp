#include "game/levels/stage2/snap_drop_levels.h"

#include <cassert>

namespace pz {

const std::vector<SnapDropRow>& snapDropTable() {
  static const std::vector<SnapDropRow> rows = {
      {"S2l3", "wheel", {110, 50, 0}},
      {"S2l9", "b1_1", {180, 181, 0}},
  };
  return rows;
}

const SnapDropRow& SnapDropLevel::snapRow() const {
  if (!snap_row_)
    for (const auto& r : snapDropTable())
      if (r.name == classInfo().name) snap_row_ = &r;
  assert(snap_row_ && "a snap level without a row");
  return *snap_row_;
}

void SnapDropLevel::onYes() {
  solved = 1;
  right();
}

void SnapDropLevel::update() {
  Level::update();
  if (solved == 1) b1.setPosition(snapRow().snap);
}

namespace {
const bool registered = [] {
  for (const SnapDropRow& r : snapDropTable())
    Level::registerLevel<SnapDropLevel>(r.name, [&r](ClassBuilder<SnapDropLevel>& b) {
      b.field("b1", &SnapDropLevel::b1).field(r.flagField, &SnapDropLevel::solved);
    });
  return true;
}();
}  // namespace

}  // namespace pz
