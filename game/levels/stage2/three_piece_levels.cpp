#include "game/levels/stage2/three_piece_levels.h"

#include <cassert>

#include "engine/log/log.h"
#include "game/levels/stage2/follow_pointer.h"

namespace pz {

const std::vector<ThreePieceRow>& threePieceTable() {
  static const std::vector<ThreePieceRow> rows = {
      {"S2l4", "CheckUpdate", true, false},
      {"S2l5", "CheckUpdate1", false, true},
  };
  return rows;
}

const ThreePieceRow& ThreePieceLevel::pieceRow() const {
  if (!piece_row_)
    for (const auto& r : threePieceTable())
      if (r.name == classInfo().name) piece_row_ = &r;
  assert(piece_row_ && "a three-piece level without a row");
  return *piece_row_;
}

int ThreePieceLevel::flagFor(const std::string& tag) const {
  static const char* const kTargets[] = {"yes", "win", "no"};
  if (index < 1 || index > 3) return -1;
  return tag == kTargets[index - 1] ? index - 1 : -1;
}

void ThreePieceLevel::update() {
  Level::update();
  if (mouse_down_) followPointer(*this);
}

void ThreePieceLevel::onTriggerEnter(ObjRef other) {
  FlagHolder* h = sc.get();
  if (!h) return;
  int f = flagFor(other.tag());
  if (f >= 0) {
    if (pieceRow().clicks) click();
    h->flags[size_t(f)] = 1;
    log().info("Yes");
  }
  // Judged after every contact, whoever touched what.
  if (h->flags[0] > 0 && h->flags[1] > 0 && h->flags[2] > 0) right();
}

void ThreePieceLevel::onTriggerExit(ObjRef other) {
  if (!pieceRow().clearOnLeave) return;
  FlagHolder* h = sc.get();
  int f = flagFor(other.tag());
  if (h && f >= 0) h->flags[size_t(f)] = 0;
}

namespace {
const bool registered = [] {
  for (const ThreePieceRow& r : threePieceTable())
    Level::registerLevel<ThreePieceLevel>(r.name, [&r](ClassBuilder<ThreePieceLevel>& b) {
      b.field("sc", &ThreePieceLevel::sc);
      b.check([&r](ThreePieceLevel& l) -> std::string {
        FlagHolder* h = l.sc.get();
        if (!h) return "has no sc, the flag holder of its three pieces";
        if (h->classInfo().name != r.holder)
          return "sc must be the flag holder " + r.holder + ", not " + h->classInfo().name;
        return "";
      });
    });
  return true;
}();
}  // namespace

}  // namespace pz
