/*
 * Answers from the stored number of switchNumber1: update mirrors it into the picker, then OK
 * tests that mirror against kAnswer.
 */
#include "game/levels/stage1/l13.h"

#include "engine/store/store.h"

namespace pz {

void l13::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l13::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l13::checkPicker() const {
  NumberPicker* p = sc.get();
  if (!p) return "sc must be the level's number picker, switchNumber1";
  // The whole class name must match, so a plain switchNumber is refused here.
  if (p->classInfo().name != "switchNumber1")
    return "sc is a " + p->classInfo().name + "; this level reads switchNumber1";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l13>("l13");
  return true;
}();
}  // namespace

}  // namespace pz
