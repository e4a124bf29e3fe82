/*
 * Judges a number picker's value against a table row chosen by the level's class name. The same
 * row drives the answer in OK and the wiring check that registration attaches. update copies the
 * stored number into the picker, and OK compares that copy, so it does not read the store itself.
 */
#include "game/levels/stage2/S2l23.h"

#include <cassert>

#include "engine/store/store.h"

namespace pz {

const std::vector<PickerAnswerRow>& pickerAnswerTable() {
  // Built on the first call, so the static initializer below can already loop over it.
  static const std::vector<PickerAnswerRow> rows = {
      {"S2l23", "switchNumber15", 2},  {"S2l26", "switchNumber16", 0},
      {"S2l28", "switchNumber17", 18}, {"S2l33", "switchNumber18", 14},
      {"S2l38", "switchNumber19", 10}, {"S2l39", "switchNumber20", 8},
      {"S2l40", "switchNumber21", 35},
  };
  return rows;
}

const PickerAnswerRow& PickerAnswerLevel::answerRow() const {
  // Looked up once; the pointer stays valid because the table is constant and lives until exit.
  if (!answer_row_)
    for (const auto& r : pickerAnswerTable())
      if (r.name == classInfo().name) answer_row_ = &r;
  assert(answer_row_ && "a picker level without a row");
  return *answer_row_;
}

void PickerAnswerLevel::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void PickerAnswerLevel::OK() {
  NumberPicker* p = sc.get();
  // A missing picker counts as wrong; S2l23 accepts only 2.
  if (p && p->value == answerRow().answer)
    onRight();
  else
    wrong();
}

std::string PickerAnswerLevel::checkPicker(PickerAnswerLevel& l) {
  NumberPicker* p = l.sc.get();
  const std::string& want = l.answerRow().picker;
  if (!p) return "has no sc, its number picker " + want;
  if (p->classInfo().name != want)
    return "sc must be the picker " + want + ", not " + p->classInfo().name;
  return "";
}

namespace {
const bool registered = [] {
  for (const PickerAnswerRow& r : pickerAnswerTable()) {
    if (r.name == "S2l40") continue;  // registers itself, with its ending
    Level::registerLevel<PickerAnswerLevel>(r.name, [](ClassBuilder<PickerAnswerLevel>& b) {
      b.check(&PickerAnswerLevel::checkPicker);
    });
  }
  return true;
}();
}  // namespace

}  // namespace pz
