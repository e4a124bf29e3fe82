#include "game/levels/stage1/l35.h"

#include "engine/core/parts/animator.h"
#include "engine/core/world.h"

namespace pz {

void l35::start() {
  Level::start();
  b2 = 0;
}

void l35::update() {
  Level::update();
  if (b2 != 1) return;
  V.setActive(true);
  cube.setActive(false);
  Number.setActive(false);
  startRoutine(Spawn1());
}

void l35::onTriggerEnter(ObjRef other) {
  if (index == 1 && other.tag() == "yes") b2 = 1;
}

void l35::driveCar() {
  Animator* a = world().find("car").component<Animator>();
  if (!a) {
    warn("finds no shown object \"car\" with an Animator to play");
    return;
  }
  // The car's Animator waits switched off, so the drive does not play by itself when the
  // level opens. Every frame's routine asks for the drive again; one already under way
  // carries on, or the car would stand still at its first key until the panel shows.
  a->enabled = true;
  if (a->playing() && a->lastClip() == a->defaultClip) return;
  a->play(a->defaultClip);
}

Routine l35::Spawn1() {
  driveCar();
  co_await seconds(2);
  root.setActive(false);
  V.setActive(false);
  panel.setActive(true);
  Boosting.setActive(false);
  applyIqRule();
}

}  // namespace pz
