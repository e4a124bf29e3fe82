#include "game/levels/stage2/round62.h"

#include "engine/core/time.h"

namespace pz {

void round62::start() {
  if (!sc) {
    warn("has no sc, the S2l22 level it runs the day for");
    return;
  }
  dayStart_ = time().scaledTime;
  startRoutine(Day());
}

double round62::dayElapsed() const { return dayStart_ < 0 ? 0 : time().scaledTime - dayStart_; }

Routine round62::Day() {
  co_await seconds(kEvening);
  sc->evening.setActive(false);
  co_await seconds(kNight);
  sc->night.setActive(false);
  co_await seconds(kDawn);
  sc->clock.setActive(false);
  sc->clock1.setActive(true);
  co_await seconds(kMorning);
  // Owned here, so that b1 can still call it off.
  startRoutine(sc->Spawn1());
}

void round62::b1() {
  S2l22* l = sc.get();
  if (!l) return;
  // The running day, a completion it started and earlier wrong marks: all end here.
  stopAllRoutines();
  l->evening.setActive(true);
  l->night.setActive(true);
  l->X.setActive(true);
  startRoutine(l->Spawn());
  dayStart_ = time().scaledTime;
  startRoutine(Day());
}

namespace {
const bool registered = [] {
  ClassBuilder<round62>("round62")
      .base<Component>()
      .field("sc", &round62::sc)
      .handler("b1", &round62::b1)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
