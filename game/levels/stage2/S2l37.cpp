#include "game/levels/stage2/S2l37.h"

#include "engine/core/parts/animator.h"
#include "engine/core/world.h"

namespace pz {

void S2l37::playClip(const char* objectName) {
  // The frame holds an "ads" object of its own, without a clip: look for the named object
  // that has one.
  Animator* a = nullptr;
  for (Component* c : world().allComponents())
    if (auto* anim = dynamic_cast<Animator*>(c);
        anim && !a && c->gameObject().name() == objectName && c->gameObject().visible())
      a = anim;
  if (!a) {
    warn(std::string("finds no shown object \"") + objectName + "\" with an Animator to play");
    return;
  }
  // Kept switched off in the scene, so the clip waits for this call.
  a->enabled = true;
  a->play(a->defaultClip);
}

void S2l37::but999() {
  playClip("cannon1");
  playClip("cannon2");
  b99.setActive(false);
  b999.setActive(false);
  startRoutine(okay());
}

void S2l37::OK() {
  startRoutine(Boom());
}

Routine S2l37::okay() {
  for (;;) {
    co_await seconds(1);
    ok1.setActive(true);
  }
}

Routine S2l37::Boom() {
  ok1.setActive(false);
  for (ObjRef o : {core1, boom1, core2, boom2}) o.setActive(true);
  co_await seconds(1);
  for (ObjRef o : {core1, boom1, core2, boom2}) o.setActive(false);
  bam1.setActive(true);
  bam2.setActive(true);
  prompt2.setActive(false);
  next1.setActive(false);
  Number.setActive(false);
  startRoutine(Spawn1());
}

Routine S2l37::Spawn1() {
  playClip("ads");
  co_await seconds(1);
  V.setActive(true);
  co_await seconds(1);
  finish(true, row().lights);
}

std::string S2l37::checkWiring(S2l37& l) {
  if (!l.world().isInside(l.gameObject(), l.Boosting))
    return "must lie inside the booster bar of its level: only the completion's hiding "
           "of that bar ends the fire button's repeating return";
  return "";
}

}  // namespace pz
