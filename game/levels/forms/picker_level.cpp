/*
 * Judges a number picker: update copies the stored number into the picker's value, and OK compares
 * that copy with the row's answer.
 */
#include "game/levels/forms/picker_level.h"

#include "engine/store/store.h"

namespace pz {

void PickerLevel::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void PickerLevel::OK() {
  NumberPicker* p = sc.get();
  // With no picker wired, OK answers wrong instead of reading through null.
  if (p && p->value == pickerRow().answer)
    onRight();
  else
    wrong();
}

std::string PickerLevel::checkWiring(PickerLevel& l) {
  NumberPicker* p = l.sc.get();
  const std::string& want = l.pickerRow().picker;
  if (!p) return "has no sc, its number picker " + want;
  if (p->classInfo().name != want)
    return "sc must be the picker " + want + ", not " + p->classInfo().name;
  return "";
}

}  // namespace pz
