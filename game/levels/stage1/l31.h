#pragma once
// Level 31: three matches finish a digit. Each match carries a copy of this script
// (index 1, 2, 3); a match that touches its own target counts for good and is held in
// its slot from then on, and the copy that sees the third flag set completes the level.
#include "engine/core/math.h"
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class l31 : public Level {
  PZ_COMPONENT(l31)
 public:
  // Holds every placed match in its slot.
  void update() override;
  // Counts this copy's match on its own target; the third completes the level.
  void onTriggerEnter(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("match1", &l31::match1).field("match2", &l31::match2).field("match3", &l31::match3);
    b.field("b10", &l31::b10).field("b11", &l31::b11).field("b12", &l31::b12);
    b.field("sc", &l31::sc).field("speed", &l31::speed);
    b.check([](C& c) { return c.checkHolder(); });
  }
  // "" when sc is this level's own flag holder.
  std::string checkHolder() const;

  // Slot of each match, in the local units of the matches' board.
  static constexpr Vec3 kSlot1{-11, 285, 0};
  static constexpr Vec3 kSlot2{275, -7, 0};
  static constexpr Vec3 kSlot3{-292, -9, 0};

  ObjRef match1, match2, match3;
  int b10 = 0, b11 = 0, b12 = 0;  // declared by the scene format; the flags are sc's
  CRef<FlagHolder> sc;            // CheckUpdate3: b10, b11, b12
  float speed = 0.1f;             // kept for the scene format; unused

 private:
  void holdPlaced();
};

}  // namespace pz
