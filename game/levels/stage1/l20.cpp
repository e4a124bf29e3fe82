/*
 * Refreshes the picker's value from the store every frame, under the picker's own row key; OK then
 * judges that value, 14 being right.
 */
#include "game/levels/stage1/l20.h"

#include "engine/store/store.h"

namespace pz {

void l20::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l20::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

std::string l20::checkPicker() const {
  NumberPicker* p = sc.get();
  if (!p) return "sc must be the level's number picker, switchNumber4";
  // A picker of another class is reported by its actual class name.
  if (p->classInfo().name != "switchNumber4")
    return "sc is a " + p->classInfo().name + "; this level reads switchNumber4";
  return "";
}

namespace {
const bool registered = [] {
  Level::registerLevel<l20>("l20");
  return true;
}();
}  // namespace

}  // namespace pz
