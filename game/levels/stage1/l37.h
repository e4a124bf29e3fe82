#pragma once
// Level 37: three lids on three jars, all at once. Each lid carries a copy of this script
// (index 1, 2, 3); its flag is up only while the lid lies on its own jar, and the copy
// that sees all three up completes the level.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class l37 : public Level {
  PZ_COMPONENT(l37)
 public:
  // This copy's lid on its own jar; all three on at once complete the level.
  void onTriggerEnter(ObjRef other) override;
  // The lid taken off its jar counts no more.
  void onTriggerExit(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("v1", &l37::v1).field("v2", &l37::v2).field("v3", &l37::v3);
    b.field("b13", &l37::b13).field("b14", &l37::b14).field("b15", &l37::b15);
    b.field("sc", &l37::sc).field("speed", &l37::speed);
    b.check([](C& c) { return c.checkHolder(); });
  }
  // "" when sc is this level's own flag holder.
  std::string checkHolder() const;

  ObjRef v1, v2, v3;              // declared by the scene format; unused
  int b13 = 0, b14 = 0, b15 = 0;  // declared by the scene format; the flags are sc's
  CRef<FlagHolder> sc;            // CheckUpdate4: b13, b14, b15
  float speed = 0.1f;             // kept for the scene format; unused

 private:
  // Whether `other` is this piece's own target.
  bool mine(ObjRef other) const;
};

}  // namespace pz
