/*
 * Reacts to contacts: piece 1 touching "yes" raises a flag in the shared holder, and while it is
 * up a contact switches the row's objects and starts the completion.
 */
#include "game/levels/forms/contact_flag_level.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

void ContactFlagLevel::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  if (index == 1 && other.tag() == "yes") {
    h->flags[0] = 1;
    log().info("Yes");
  }
  // Neither the copy nor the tag matters here, only the flag.
  if (h->flags[0] <= 0) return;
  const ContactFlagRow& r = flagRow();
  switchObjects(objects_, r.show.size(), r.hide.size());
  if (r.numberLast)
    startRoutine(Spawn1());
  else
    right();
}

Routine ContactFlagLevel::Spawn1() {
  return flagRow().numberLast ? markThenNumber() : Level::Spawn1();
}

Routine ContactFlagLevel::markThenNumber() {
  co_await seconds(row().delay);
  V.setActive(true);
  co_await seconds(1);
  Number.setActive(false);
  finish(true, row().lights);
}

// The holder is checked first, and its message hides any completion fault.
std::string ContactFlagLevel::checkWiring(ContactFlagLevel& l) {
  std::string e = FlagHolder::check(l.sc.get(), l.flagRow().holder);
  return e.empty() ? checkEndedByCompletion(l, l) : e;
}

}  // namespace pz
