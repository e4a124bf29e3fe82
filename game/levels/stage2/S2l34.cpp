/*
 * Answers right through a flag kept in a shared holder, showing the flame just before the answer.
 * Without a holder, contacts do nothing.
 */
#include "game/levels/stage2/S2l34.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

void S2l34::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  if (index == 1 && other.tag() == "yes") {
    h->flags[0] = 1;
    log().info("Yes");
  }
  // Before the flag is up, a contact by another index or with another tag ends here.
  if (h->flags[0] <= 0) return;
  Fmatch.setActive(true);
  right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l34>("S2l34", [](ClassBuilder<S2l34>& b) {
    b.check([](S2l34& l) -> std::string {
      FlagHolder* h = l.sc.get();
      if (!h) return "has no sc, the flag holder CheckUpdate9";
      if (h->classInfo().name != "CheckUpdate9")
        return "sc must be the flag holder CheckUpdate9, not " + h->classInfo().name;
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
