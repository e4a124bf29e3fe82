#pragma once
// Level 28: three shapes go onto the numbers that count their corners. The script sits on
// each piece (index 1 circle, 2 square, 3 triangle) and on the booster bar (index 0, for
// the hint and the skip); the copies share the flags b7, b8, b9 of one CheckUpdate2.
// A placed shape counts until the scene starts again and is held in its slot every frame.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class l28 : public Level {
  PZ_COMPONENT(l28)
 public:
  // Holds every placed shape in its slot.
  void update() override;
  // A piece on its own target counts; any contact then checks whether all three count.
  void onTriggerEnter(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("circle", &l28::circle).field("triagle", &l28::triagle).field("square", &l28::square);
    b.field("sc", &l28::sc);
  }

  ObjRef circle, triagle, square;  // the shapes, held in their slots once placed
  CRef<FlagHolder> sc;             // CheckUpdate2
};

}  // namespace pz
