#include "game/levels/stage1/l29.h"

#include "engine/store/store.h"

namespace pz {

void l29::start() {
  Level::start();
  startRoutine(Boom());
}

void l29::update() {
  Level::update();
  if (NumberPicker* p = sc.get()) p->value = store().getInt(p->row().key);
}

void l29::OK() {
  if (sc->value == kAnswer)
    right();
  else
    wrong();
}

Routine l29::Spawn() {
  for (;;) {
    co_await seconds(row().wrongDelay);
    X.setActive(false);
    startRoutine(Boom());
  }
}

Routine l29::Boom() {
  for (;;) {
    co_await seconds(1);
    core.setActive(true);
    boom.setActive(true);
    co_await seconds(1);
    core.setActive(false);
    boom.setActive(false);
  }
}

namespace {
const bool registered = [] {
  Level::registerLevel<l29>("l29", [](ClassBuilder<l29>& b) {
    b.check([](l29& l) {
      return l.sc && l.sc->classInfo().name == "switchNumber6"
                 ? ""
                 : "sc must be the picker switchNumber6";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
