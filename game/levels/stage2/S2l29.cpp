/*
 * Turns a shared holder flag into the picture swap and a timed completion. onTriggerEnter raises
 * the flag and starts Spawn1, which shows V and then finishes.
 */
#include "game/levels/stage2/S2l29.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

void S2l29::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  if (index == 1 && other.tag() == "yes") {
    h->flags[0] = 1;
    log().info("Yes");
  }
  // Tests the shared flag, not this contact, so a copy with another index also gets past here once
  // the flag is up.
  if (h->flags[0] <= 0) return;
  wheel.setActive(false);
  wheelOn.setActive(true);
  tractor.setActive(false);
  tractorOn.setActive(true);
  startRoutine(Spawn1());
}

Routine S2l29::Spawn1() {
  // The first wait comes from the level's row; the second is fixed at one second.
  co_await seconds(row().delay);
  V.setActive(true);
  co_await seconds(1);
  Number.setActive(false);
  finish(true, row().lights);
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l29>("S2l29", [](ClassBuilder<S2l29>& b) {
    b.check([](S2l29& l) -> std::string {
      FlagHolder* h = l.sc.get();
      if (!h) return "has no sc, the flag holder CheckUpdate7";
      if (h->classInfo().name != "CheckUpdate7")
        return "sc must be the flag holder CheckUpdate7, not " + h->classInfo().name;
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
