/*
 * Turns contacts into flags on the shared holder and completes once all are up. A contact raises
 * the flag flagFor picks, leaving may lower it, and update reads the flags to keep slotted pieces
 * in place.
 */
#include "game/levels/forms/pieces_level.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/components/completion_scope.h"

namespace pz {

int PiecesLevel::flagFor(const std::string& tag) const {
  const std::vector<std::string>& t = piecesRow().targets;
  // index counts from 1, flags from 0: index 2 compares the tag with t[1] and gives flag 1, while
  // index 0 gives -1.
  if (index < 1 || index > int(t.size())) return -1;
  return tag == t[size_t(index - 1)] ? index - 1 : -1;
}

void PiecesLevel::update() {
  Level::update();
  const PiecesLevelRow& r = piecesRow();
  finger_.update(*this, r.drags, index >= 1);
  FlagHolder* h = sc.get();
  if (!h) return;
  // Runs after the finger's move, so a placed piece's slot wins over the drag in the same frame.
  for (size_t i = 0; i < r.slotted.size(); ++i)
    if (h->flags[i] == 1) slotted_[i].setPosition(r.slots[i]);
}

void PiecesLevel::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  const PiecesLevelRow& r = piecesRow();
  int f = flagFor(other.tag());
  if (f >= 0) {
    if (r.clicks) click();
    h->flags[size_t(f)] = 1;
    if (cheer_) world().spawn(cheer_);
    log().info("Yes");
    if (r.firstAtOnce && f == 0) slotted_[0].setPosition(r.slots[0]);
  }
  // Judged after every contact, whoever touched what, so the last piece placed completes.
  if (h->allSet()) right();
}

void PiecesLevel::onTriggerExit(ObjRef other) {
  if (!piecesRow().clearOnLeave) return;
  FlagHolder* h = sc.get();
  int f = flagFor(other.tag());
  if (h && f >= 0) h->flags[size_t(f)] = 0;
}

std::string PiecesLevel::checkWiring(PiecesLevel& l) {
  const PiecesLevelRow& r = l.piecesRow();
  std::string e = FlagHolder::check(l.sc.get(), r.holder);
  // A holder fault is reported first; the completion check runs only without one.
  return e.empty() && r.endedByCompletion ? checkEndedByCompletion(l, l) : e;
}

}  // namespace pz
