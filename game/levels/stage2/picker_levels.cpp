#include "game/levels/stage2/picker_levels.h"

#include <cassert>

#include "engine/store/store.h"

namespace pz {

const std::vector<PickerLevelRow>& pickerLevelTable() {
  static const std::vector<PickerLevelRow> rows = {
      {"S2l12", "switchNumber9", 3},   {"S2l13", "switchNumber10", 23},
      {"S2l14", "switchNumber11", 2},  {"S2l19", "switchNumber12", 7},
      {"S2l20", "switchNumber13", 12},
  };
  return rows;
}

const PickerLevelRow& PickerLevel::pickerRow() const {
  if (!picker_row_)
    for (const auto& r : pickerLevelTable())
      if (r.name == classInfo().name) picker_row_ = &r;
  assert(picker_row_ && "a picker level without a row");
  return *picker_row_;
}

void PickerLevel::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void PickerLevel::OK() {
  NumberPicker* p = sc.get();
  if (p && p->value == pickerRow().answer)
    right();
  else
    wrong();
}

namespace {
const bool registered = [] {
  for (const PickerLevelRow& r : pickerLevelTable())
    Level::registerLevel<PickerLevel>(r.name, [&r](ClassBuilder<PickerLevel>& b) {
      b.check([&r](PickerLevel& l) -> std::string {
        NumberPicker* p = l.sc.get();
        if (!p) return "has no sc, its number picker";
        if (p->classInfo().name != r.picker)
          return "sc must be the picker " + r.picker + ", not " + p->classInfo().name;
        return "";
      });
    });
  return true;
}();
}  // namespace

}  // namespace pz
