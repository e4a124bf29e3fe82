#pragma once
// Level 35: the car cannot reach the finish, so the finish comes to the car. The copy on
// the flag (index 1) raises the finish flag b2 when the flag touches the car; the skip
// raises it on the booster bar's copy. Every frame while b2 is up the copy shows V and
// starts the completion again, until the completion hides the copy's own holder (the root
// or the booster bar) and so ends the repeats.
#include "game/components/completion_scope.h"
#include "game/core/level.h"

namespace pz {

class l35 : public Level {
  PZ_COMPONENT(l35)
 public:
  // Lowers the finish flag with the scene.
  void start() override;
  // While the finish flag is up: V, and one more completion every frame.
  void update() override;
  // The flag on the car raises the finish flag.
  void onTriggerEnter(ObjRef other) override;
  // The start button: the car would drive into the wall.
  void b1() { wrong(); }
  // Drives the car off, waits 2 s and completes, without the celebration.
  Routine Spawn1() override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("car", &l35::car).field("cube", &l35::cube).field("b2", &l35::b2);
    b.handler("b1", &l35::b1);
    b.check([](C& c) { return checkEndedByCompletion(c, c); });
  }

  ObjRef car;   // wired for the scene format; the car is found by its name, "car"
  ObjRef cube;  // the wall, gone once the level is solved
  int b2 = 0;   // the finish flag: 1 once solved or skipped, never lowered

 protected:
  void skipFinishFlag() override { b2 = 1; }

 private:
  void driveCar();
};

}  // namespace pz
