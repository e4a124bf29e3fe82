#pragma once
// S2l15: a piece on its target and a button, in either order. The level checks both flags
// on every frame and starts its completion on every frame they hold, so its script must
// lie inside what the completion hides; the first completion ends the rest.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l15 : public Level {
  PZ_COMPONENT(S2l15)
 public:
  // Completes while both flags are up; while the piece is in, holds `o` in the socket and
  // lights `lit`.
  void update() override;
  // The piece reached its target.
  void onTriggerEnter(ObjRef other) override;
  // The piece left it.
  void onTriggerExit(ObjRef other) override;
  // The trap button.
  void b1() { wrong(); }
  // The right button: shows `win` and raises its flag.
  void b2();
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("win", &S2l15::win).field("o", &S2l15::o).field("sc", &S2l15::sc).field("lit", &S2l15::lit);
    b.handler("b1", &S2l15::b1).handler("b2", &S2l15::b2);
    b.check(&S2l15::checkWiring);
  }
  static std::string checkWiring(S2l15& l);

  ObjRef win;
  ObjRef o;             // held in place while the piece touches its target
  ObjRef lit;           // the power lights: on while the piece is in, so a plugged TV shows it
  CRef<FlagHolder> sc;  // CheckUpdate5: b16 piece on target, b17 button pressed
};

}  // namespace pz
