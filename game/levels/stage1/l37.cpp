/*
 * Keeps one flag per lid in the shared holder, raised on entering its target and lowered on
 * leaving, so all must be up at the same moment. Both handlers go through mine, which keeps the
 * flag index in range.
 */
#include "game/levels/stage1/l37.h"

#include "engine/log/log.h"

namespace pz {

std::string l37::checkHolder() const {
  const FlagHolder* h = sc.get();
  return h && h->classInfo().name == "CheckUpdate4" ? ""
                                                    : "sc must be the flag holder CheckUpdate4";
}

bool l37::mine(ObjRef other) const {
  // Piece 1 wants "yes", piece 2 "no", piece 3 "win".
  static constexpr const char* kWants[] = {"", "yes", "no", "win"};
  return index >= 1 && index <= 3 && other.tag() == kWants[index];
}

void l37::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  if (mine(other)) {
    h->flags[size_t(index - 1)] = 1;
    log().info("Yes");
  }
  if (h->allSet()) right();
}

void l37::onTriggerExit(ObjRef other) {
  FlagHolder* h = sc.get();
  // Leaving a foreign target must not clear the flag: lid 1 leaving "no" keeps flags[0].
  if (h && mine(other)) h->flags[size_t(index - 1)] = 0;
}

namespace {
const bool registered = [] {
  Level::registerLevel<l37>("l37");
  return true;
}();
}  // namespace

}  // namespace pz
