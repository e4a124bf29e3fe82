/*
 * Judges the number set on switchNumber: update refreshes the picker's value from the store, and
 * OK compares it with kAnswer.
 */
#include "game/levels/stage1/l12.h"

#include "engine/store/store.h"

namespace pz {

void l12::update() {
  Level::update();
  // Overwrites value, so a number that never reached the store does not last.
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l12::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l12::checkPicker() const {
  NumberPicker* p = sc.get();
  if (!p) return "sc must be the level's number picker, switchNumber";
  if (p->classInfo().name != "switchNumber")
    return "sc is a " + p->classInfo().name + "; this level reads switchNumber";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l12>("l12");
  return true;
}();
}  // namespace

}  // namespace pz
