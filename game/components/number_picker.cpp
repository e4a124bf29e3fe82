/*
 * Gives the numbered picker classes one body, each registered from a table row that names its
 * store key and its fields. A press writes the new number to the store, and refresh() reads it
 * back every frame into `value` and the label. switchNumber8 stands apart: it shows a plain field
 * and stores nothing.
 */
#include "game/components/number_picker.h"

#include <cassert>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/keys.h"

namespace pz {

const std::vector<PickerRow>& pickerTable() {
  // Built once and not changed afterwards, so references to its rows stay good.
  static const std::vector<PickerRow> rows = [] {
    std::vector<PickerRow> r;
    for (int n = 0; n <= 21; ++n) {
      // 8 has its own class, registered separately below. 0 gives the bare names, such as
      // switchNumber.
      if (n == 8 || n == 14) continue;
      std::string s = n == 0 ? "" : std::to_string(n);
      r.push_back({"switchNumber" + s, keys::picker(n), "number" + s, "NumberSW" + s});
    }
    return r;
  }();
  return rows;
}

const PickerRow& NumberPicker::row() const { return classRow<PickerRow>(); }

// Finds the label anew each time, so one wired to `label` gives way to the one on this object.
void NumberPicker::refresh() {
  label = CRef<Label>(gameObject().component<Label>());
  value = store().getInt(row().key);
  if (Label* l = label.get()) l->text = std::to_string(value);
}

void NumberPicker::start() { refresh(); }
void NumberPicker::update() { refresh(); }

// Adds to the stored number, not to `value`, so two presses between refreshes both count.
void NumberPicker::move(int by) {
  playClick(world());
  store().setInt(row().key, store().getInt(row().key) + by);
}

void NumberPicker::prev() { move(-1); }
void NumberPicker::next() { move(1); }
void NumberPicker::prevStep() { move(-step); }
void NumberPicker::nextStep() { move(step); }

void switchNumber8::start() {
  Boom_1 = CRef<Label>(gameObject().component<Label>());
  if (Label* l = Boom_1.get()) l->text = std::to_string(Boom1);
  Boom1 = 0;
  Boom2 = 0;
}

void switchNumber8::update() {
  if (Label* l = Boom_1.get()) l->text = std::to_string(Boom1);
}

namespace {
const bool registered = [] {
  for (const PickerRow& r : pickerTable())
    ClassBuilder<NumberPicker>(r.name)
        .row(r)
        .base<Component>()
        .alias("NumberPicker")
        .field(r.labelField, &NumberPicker::label)
        .field(r.mirrorField, &NumberPicker::value)
        .field("step", &NumberPicker::step)
        .handler("prev", &NumberPicker::prev)
        .handler("next", &NumberPicker::next)
        .handler("prevStep", &NumberPicker::prevStep)
        .handler("nextStep", &NumberPicker::nextStep)
        .add();
  ClassBuilder<switchNumber8>("switchNumber8")
      .base<Component>()
      .field("Boom_1", &switchNumber8::Boom_1)
      .field("Boom1", &switchNumber8::Boom1)
      .field("Boom2", &switchNumber8::Boom2)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
