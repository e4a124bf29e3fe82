#include "game/levels/stage2/s2l15.h"

#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

namespace {
constexpr size_t kOnTarget = 0;  // b16
constexpr size_t kPressed = 1;   // b17
}  // namespace

void S2l15::onTriggerEnter(ObjRef other) {
  if (index != 1 || other.tag() != "yes") return;
  if (FlagHolder* h = sc.get()) h->flags[kOnTarget] = 1;
  log().info("Yes");
}

void S2l15::onTriggerExit(ObjRef other) {
  if (index != 1 || other.tag() != "yes") return;
  if (FlagHolder* h = sc.get()) h->flags[kOnTarget] = 0;
}

void S2l15::b2() {
  win.setActive(true);
  if (FlagHolder* h = sc.get()) h->flags[kPressed] = 1;
}

void S2l15::update() {
  Level::update();
  FlagHolder* h = sc.get();
  if (!h) return;
  if (h->flags[kOnTarget] == 1 && h->flags[kPressed] == 1) right();
  if (h->flags[kOnTarget] == 1) o.setPosition({32, -167, 0});
  if (lit && lit.activeSelf() != (h->flags[kOnTarget] == 1)) lit.setActive(h->flags[kOnTarget] == 1);
}

std::string S2l15::checkWiring(S2l15& l) {
  std::string e = FlagHolder::check(l.sc.get(), "CheckUpdate5");
  return e.empty() ? checkEndedByCompletion(l, l) : e;
}

}  // namespace pz
