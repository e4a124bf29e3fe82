#pragma once
// Level 30: what is in the dripping box? A jolt of the phone through the screen (its shake
// trigger, transformDown2) makes the fish jump out; b14 (the fish) is right, b1 wrong,
// jolt or no jolt. The box itself stays away while the energy panel covers the field.
#include "game/components/shake_level.h"

namespace pz {

class l30 : public ShakeLevel {
  PZ_COMPONENT(l30)
 public:
  // Shows the box exactly while the energy panel is hidden.
  void update() override;
  // The mouse: wrong.
  void b1() { wrong(); }
  // The fish: right.
  void b14() { rightRoot(); }

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ShakeLevel::reflect(b);
    b.field("cube", &l30::cube).field("cube1", &l30::cube1).field("fish", &l30::fish);
    b.field("Energy", &l30::Energy);
    b.handler("b1", &l30::b1).handler("b14", &l30::b14);
  }

  ObjRef Energy;  // the stage's energy panel
};

}  // namespace pz
