/*
 * Tracks four pieces through flags in one shared holder. Each copy's index selects the tag it
 * reacts to and the flag it changes: entering raises the flag and tests the whole set, leaving
 * lowers it without a test.
 */
#include "game/levels/stage2/S2l25.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

int S2l25::flagFor(const std::string& tag) const {
  static const char* const kTargets[] = {"yes", "win", "no", "4"};
  if (index < 1 || index > 4) return -1;
  // Index 2 on "win" gives flag 1; on "yes" it gives -1, which leaves the flags alone.
  return tag == kTargets[index - 1] ? index - 1 : -1;
}

void S2l25::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  int f = flagFor(other.tag());
  if (f >= 0) {
    h->flags[size_t(f)] = 1;
    log().info("Yes");
  }
  // Judged after every contact, whoever touched what.
  if (h->allSet()) right();
}

void S2l25::onTriggerExit(ObjRef other) {
  FlagHolder* h = sc.get();
  int f = flagFor(other.tag());
  if (h && f >= 0) h->flags[size_t(f)] = 0;
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l25>("S2l25", [](ClassBuilder<S2l25>& b) {
    b.check([](S2l25& l) -> std::string {
      // The null test must come first, since the next check reads the holder's class.
      FlagHolder* h = l.sc.get();
      if (!h) return "has no sc, the flag holder CheckUpdate6 of its four pieces";
      if (h->classInfo().name != "CheckUpdate6")
        return "sc must be the flag holder CheckUpdate6, not " + h->classInfo().name;
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
