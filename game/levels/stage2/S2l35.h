#pragma once
// S2l35: zoom in to find the target. The zoom part scale2 raises b75 of CheckUpdate10 once
// the picture is pinched out to twice its size; from then on the level shows its target
// `yes` on every frame, and piece 1 brought onto it solves the level. b1 is the trap.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l35 : public Level {
  PZ_COMPONENT(S2l35)
 public:
  void update() override;
  void onTriggerEnter(ObjRef other) override;
  void b1() { wrong(); }
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("yes", &S2l35::yes).field("win", &S2l35::win).field("day", &S2l35::day);
    b.field("sc", &S2l35::sc).field("b75", &S2l35::b75);
    b.handler("b1", &S2l35::b1);
    b.check(&S2l35::checkWiring);
  }
  static std::string checkWiring(S2l35& l);

  ObjRef yes;           // the target, hidden until the zoom reveals it
  ObjRef win, day;      // win shown and day hidden on success
  CRef<FlagHolder> sc;  // CheckUpdate10: b75, raised by scale2
  int b75 = 0;          // declared for the scene's sake; sc's flag counts
};

}  // namespace pz
