#pragma once
// S2l40: the last level. The right number lights the brain up and starts a reveal in eight
// steps: the glow fades after 1 s, then five objects appear 0.5 s apart, then V, and the
// level completes 5 s after OK. No hint and no skip.
#include "game/levels/forms/picker_level.h"

namespace pz {

class S2l40 : public PickerLevel {
  PZ_COMPONENT(S2l40)
 public:
  // The staged reveal, then the completion step.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    PickerLevel::reflect(b);
    b.field("brain", &S2l40::brain).field("brain2", &S2l40::brain2);
    b.field("b1", &S2l40::b1).field("b2", &S2l40::b2).field("b3", &S2l40::b3);
    b.field("b4", &S2l40::b4).field("b5", &S2l40::b5);
  }

  ObjRef brain, brain2;       // the brain, and the brain lit up
  ObjRef b1, b2, b3, b4, b5;  // revealed one by one

  // The picker's wiring, and a second reveal ended by the first completion.
  static std::string checkWiring(S2l40& l);

 protected:
  void onRight() override;
};

}  // namespace pz
