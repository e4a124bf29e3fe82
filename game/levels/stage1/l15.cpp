#include "game/levels/stage1/l15.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"

namespace pz {

void l15::start() {
  Level::start();
  down1_ = CRef<AudioSource>(gameObject().component<AudioSource>());
}

std::string l15::checkParts() const {
  // Spawn2 starts after the completion hid the root and the booster bar.
  if (world().isInside(gameObject(), root) || world().isInside(gameObject(), Boosting))
    return "must lie outside its root and booster bar, which its completion hides";
  if (!gameObject().component<AudioSource>())
    return "needs an AudioSource on its own object (down1)";
  for (ObjRef ball : {red, green, blue, black})
    if (!ball.component<Body>()) return "red, green, blue and black each need a Body to fall with";
  return "";
}

Routine l15::Spawn1() {
  if (AudioSource* s = down1_.get()) s->play();
  for (ObjRef ball : {red, green, blue, black}) {
    if (Body* body = ball.component<Body>()) {
      body->gravityScale = 1;
      // A ball that rested long enough sleeps, and a new gravity scale alone does not wake
      // it: the shake knocks it loose.
      body->addImpulse({0, -0.02f, 0});
    }
  }
  Number.setActive(false);
  V.setActive(true);
  co_await seconds(2);
  applyIqRule();
  V.setActive(false);
  panel.setActive(true);
  Boosting.setActive(false);
  // When the trigger runs this routine, hiding the root ends it after this step; the
  // second hiding therefore runs on the level itself, which lies outside the root.
  root.setActive(false);
  startRoutine(Spawn2());
  world().spawn(lights);
}

Routine l15::Spawn2() {
  co_await seconds(1);
  root.setActive(false);
}

}  // namespace pz
