#pragma once
// Level 39: what colour is the watermelon inside? Nobody can tell until it is broken.
// The copy on the melon (index 1) breaks it when it hits something tagged "wall", which
// swaps the green and yellow answers for the red one (buttonY). A shake (the trigger
// transformDown3) completes the level as well.
//
// The level's main copy must lie outside its root and booster bar: its completion hides
// both and then starts, on this copy, the routine that hides the root a second later. Lying
// there it never stops running, so its wrong-mark beat ends by itself once the level is
// closed, where a copy inside the level would have been stopped with it.
#include "game/components/shake_level.h"

namespace pz {

class l39 : public ShakeLevel {
  PZ_COMPONENT(l39)
 public:
  // The melon hitting the floor breaks and shows its colour.
  void onCollisionEnter(ObjRef other) override;
  // The red answer, shown once the melon is broken.
  void buttonY() { right(); }
  // The green and the yellow answers.
  void buttonN() { wrong(); }
  // The wrong-mark beat, ending once the level's root and booster bar are both hidden.
  Routine Spawn() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ShakeLevel::reflect(b);
    b.field("melon", &l39::melon).field("melon1", &l39::melon1).field("bMelon", &l39::bMelon);
    b.field("bY", &l39::bY).field("bN", &l39::bN).field("bN1", &l39::bN1);
    b.handler("buttonY", &l39::buttonY).handler("buttonN", &l39::buttonN);
    b.check([](C& c) { return c.checkPlacement(); });
  }
  // "" when this copy lies where its completion can run to its end.
  std::string checkPlacement() const;

  ObjRef melon, bMelon;  // the whole melon, and the broken one shown in its place
  ObjRef melon1;         // declared by the scene format; unused
  ObjRef bY, bN, bN1;    // the red answer, shown on the break; the others, hidden
};

}  // namespace pz
