/*
 * Reveals the target from a holder flag in update and judges the contact in onTriggerEnter, which
 * does not consult that flag.
 */
#include "game/levels/stage2/S2l35.h"

#include "game/components/completion_scope.h"

namespace pz {

void S2l35::update() {
  Level::update();
  if (FlagHolder* h = sc.get(); h && h->flags[0] > 0) yes.setActive(true);
}

void S2l35::onTriggerEnter(ObjRef other) {
  if (index != 1 || other.tag() != "yes") return;
  win.setActive(true);
  day.setActive(false);
  right();
}

std::string S2l35::checkWiring(S2l35& l) {
  std::string e = FlagHolder::check(l.sc.get(), "CheckUpdate10");
  // A holder error is reported first; the completion check runs only without one.
  return e.empty() ? checkEndedByCompletion(l, l) : e;
}

}  // namespace pz
