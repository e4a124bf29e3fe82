/*
 * Places two pieces through two flags in a shared holder. Contacts raise the flags and judge the
 * level, while update reads the same flags to pin the objects.
 */
#include "game/levels/stage2/S2l30.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

namespace {
constexpr size_t kFirst = 0;   // b70: piece 1 on "yes"
constexpr size_t kSecond = 1;  // b71: piece 2 on "win"
}  // namespace

void S2l30::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  const std::string tag = other.tag();
  if (index == 1 && tag == "yes") {
    h->flags[kFirst] = 1;
    log().info("Yes");
  } else if (index == 2 && tag == "win") {
    h->flags[kSecond] = 1;
    log().info("Yes");
  }
  // Tested after each contact, so the pieces may arrive in either order; with only the first
  // placed, the second flag is still down and nothing is answered.
  if (h->flags[kFirst] > 0 && h->flags[kSecond] > 0) right();
}

void S2l30::update() {
  Level::update();
  FlagHolder* h = sc.get();
  if (!h) return;
  // Written again each frame after the base update, so a position set earlier in the frame does
  // not last.
  if (h->flags[kFirst] == 1) b1.setPosition({-50, 200, 0});
  if (h->flags[kSecond] == 1) b2.setPosition({-50, -200, 0});
}

namespace {
const bool registered = [] {
  Level::registerLevel<S2l30>("S2l30", [](ClassBuilder<S2l30>& b) {
    b.check([](S2l30& l) -> std::string {
      FlagHolder* h = l.sc.get();
      if (!h) return "has no sc, the flag holder CheckUpdate8";
      if (h->classInfo().name != "CheckUpdate8")
        return "sc must be the flag holder CheckUpdate8, not " + h->classInfo().name;
      return checkEndedByCompletion(l, l);
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
