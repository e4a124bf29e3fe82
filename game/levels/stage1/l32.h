#pragma once
// Level 32: get into the house. Ringing the bell (b1) is wrong; the copy on the key
// (index 1) opens the door when the key reaches the door's lock.
#include "game/core/level.h"

namespace pz {

class l32 : public Level {
  PZ_COMPONENT(l32)
 public:
  // The key at the lock opens the door.
  void onTriggerEnter(ObjRef other) override;
  // The doorbell: nobody answers.
  void b1() { wrong(); }

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("door", &l32::door).field("doorOpen", &l32::doorOpen).field("bell", &l32::bell);
    b.handler("b1", &l32::b1);
  }

  ObjRef door, doorOpen, bell;
};

}  // namespace pz
