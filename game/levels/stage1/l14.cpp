/*
 * Compares the number kept for switchNumber2 with kAnswer when OK is called; update keeps the
 * picker's value equal to the stored one.
 */
#include "game/levels/stage1/l14.h"

#include "engine/store/store.h"

namespace pz {

void l14::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l14::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l14::checkPicker() const {
  NumberPicker* p = sc.get();
  if (!p) return "sc must be the level's number picker, switchNumber2";
  // Another picker class is refused by name, even though sc could hold it.
  if (p->classInfo().name != "switchNumber2")
    return "sc is a " + p->classInfo().name + "; this level reads switchNumber2";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l14>("l14");
  return true;
}();
}  // namespace

}  // namespace pz
