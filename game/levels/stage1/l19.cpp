/*
 * Copies the stored number into the picker every frame, and OK compares that copy with kAnswer, so
 * 18 is right and 17 is wrong.
 */
#include "game/levels/stage1/l19.h"

#include "engine/store/store.h"

namespace pz {

void l19::update() {
  Level::update();
  // With sc unset the copy is skipped, so update still runs.
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l19::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l19::checkPicker() const {
  NumberPicker* p = sc.get();
  if (!p) return "sc must be the level's number picker, switchNumber3";
  if (p->classInfo().name != "switchNumber3")
    return "sc is a " + p->classInfo().name + "; this level reads switchNumber3";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l19>("l19");
  return true;
}();
}  // namespace

}  // namespace pz
