#pragma once
// S2l4 and S2l5: three pieces, each carrying a copy of the level script (index 1, 2, 3),
// each dragging itself onto its own target: piece 1 onto "yes", piece 2 onto "win",
// piece 3 onto "no". The copies share one flag holder; whichever copy sees the three
// flags set completes. S2l4 keeps a flag once set; S2l5 clears it when its piece leaves.
#include <string>
#include <vector>

#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

struct ThreePieceRow {
  std::string name;    // S2l4, S2l5
  std::string holder;  // the flag holder class sc must be
  bool clicks;         // a placement plays the click sound
  bool clearOnLeave;   // a piece leaving its target clears its flag
};

const std::vector<ThreePieceRow>& threePieceTable();

class ThreePieceLevel : public Level {
  PZ_COMPONENT(ThreePieceLevel)
 public:
  // Follows the finger while held.
  void update() override;
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  // Raises this piece's flag on its own target, then completes if all three are up.
  void onTriggerEnter(ObjRef other) override;
  // S2l5: lowers the flag again when the piece leaves its target.
  void onTriggerExit(ObjRef other) override;
  // This class's row of the table.
  const ThreePieceRow& pieceRow() const;

  CRef<FlagHolder> sc;  // CheckUpdate (b1 b2 b3) or CheckUpdate1 (b4 b5 b6)

 private:
  // The flag this copy's piece raises on `tag`, or -1 when the tag is not its target.
  int flagFor(const std::string& tag) const;
  bool mouse_down_ = false;  // MouseDown
  mutable const ThreePieceRow* piece_row_ = nullptr;
};

}  // namespace pz
