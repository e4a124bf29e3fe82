/*
 * Reads the picker's number from the store every frame and judges it on OK; the wiring check is
 * added at registration.
 */
#include "game/levels/stage1/l24.h"

#include "engine/store/store.h"

namespace pz {

void l24::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l24::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l24>("l24", [](ClassBuilder<l24>& b) {
    b.check([](l24& l) {
      // A null sc fails here, before its class name is read.
      return l.sc && l.sc->classInfo().name == "switchNumber5"
                 ? ""
                 : "sc must be the picker switchNumber5";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
