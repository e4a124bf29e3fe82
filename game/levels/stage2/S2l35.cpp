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

namespace {
const bool registered = [] {
  Level::registerLevel<S2l35>("S2l35", [](ClassBuilder<S2l35>& b) {
    b.check([](S2l35& l) -> std::string {
      FlagHolder* h = l.sc.get();
      if (!h) return "has no sc, the flag holder CheckUpdate10 that its zoom raises";
      if (h->classInfo().name != "CheckUpdate10")
        return "sc must be the flag holder CheckUpdate10, not " + h->classInfo().name;
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
