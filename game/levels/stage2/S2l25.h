#pragma once
// S2l25: four pieces, each carrying a copy of the level script (index 1 .. 4) and moved by
// a drag part of its own. Piece 1 belongs on "yes", 2 on "win", 3 on "no", 4 on "4"; the
// copies share the flags of CheckUpdate6, whose third flag starts raised, so the third
// piece counts as placed from the start until it leaves its target. A piece that leaves
// its target lowers its flag; whichever copy sees all four raised completes.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class S2l25 : public Level {
  PZ_COMPONENT(S2l25)
 public:
  void onTriggerEnter(ObjRef other) override;
  void onTriggerExit(ObjRef other) override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("b64", &S2l25::b64).field("b65", &S2l25::b65).field("b66", &S2l25::b66);
    b.field("b67", &S2l25::b67).field("sc", &S2l25::sc);
  }

  // Declared for the scene's sake; the flags that count are those of sc.
  int b64 = 0, b65 = 0, b66 = 0, b67 = 0;
  CRef<FlagHolder> sc;  // CheckUpdate6: b64 b65 b66 b67

 private:
  // The flag this copy's piece raises on `tag`, or -1 when the tag is not its target.
  int flagFor(const std::string& tag) const;
};

}  // namespace pz
