/*
 * Refreshes the picker's value from the store every frame, and OK judges that value: 4 is right, 3
 * is wrong.
 */
#include "game/levels/stage1/l36.h"

#include "engine/store/store.h"

namespace pz {

void l36::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l36::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l36::checkPicker() const {
  const NumberPicker* p = sc.get();
  // A missing picker and one of another class give the same message.
  return p && p->classInfo().name == "switchNumber7" ? "" : "sc must be the picker switchNumber7";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l36>("l36");
  return true;
}();
}  // namespace

}  // namespace pz
