/*
 * Counts matches in the shared flag holder: a contact raises a flag, and holdPlaced puts each
 * flagged match back in its slot every frame. Flags are only raised here, so dragging a placed
 * match away does not uncount it.
 */
#include "game/levels/stage1/l31.h"

#include "engine/log/log.h"

namespace pz {

std::string l31::checkHolder() const {
  const FlagHolder* h = sc.get();
  return h && h->classInfo().name == "CheckUpdate3" ? ""
                                                    : "sc must be the flag holder CheckUpdate3";
}

void l31::holdPlaced() {
  FlagHolder* h = sc.get();
  if (!h) return;
  if (h->flags[0] == 1) match1.setPosition(kSlot1);
  if (h->flags[1] == 1) match2.setPosition(kSlot2);
  if (h->flags[2] == 1) match3.setPosition(kSlot3);
}

void l31::update() {
  Level::update();
  holdPlaced();
}

void l31::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  const std::string tag = other.tag();
  // Piece 1 wants "yes", piece 2 "no", piece 3 "win".
  static constexpr const char* kWants[] = {"", "yes", "no", "win"};
  // The range test comes first because index subscripts kWants; piece 2 touching "no" raises
  // flags[1].
  if (index >= 1 && index <= 3 && tag == kWants[index]) {
    click();
    h->flags[size_t(index - 1)] = 1;
    log().info("Yes");
    if (index == 1) match1.setPosition(kSlot1);
  }
  if (h->allSet()) right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l31>("l31");
  return true;
}();
}  // namespace

}  // namespace pz
