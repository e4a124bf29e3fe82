#pragma once
// Levels answered by bringing one piece onto a tagged target. Only the copy of the script
// whose index is 1 judges, and only the whole tags "yes" and "no" count; the other copies
// (the one on the booster bar) serve the hint and the skip.
#include "game/core/level.h"

namespace pz {

class DropLevel : public Level {
  PZ_COMPONENT(DropLevel)
 public:
  // Judges a contact of the piece this copy sits on.
  void onTriggerEnter(ObjRef other) override;
  template <class C>
  static void reflect(ClassBuilder<C>&) {}

 protected:
  // The piece reached the right target.
  virtual void onYes() { right(); }
  // The piece reached the wrong one.
  virtual void onNo() { wrong(); }
};

}  // namespace pz
