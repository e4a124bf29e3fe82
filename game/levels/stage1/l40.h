#pragma once
// Level 40: water the flower. The copy on the cork (index 1) lowers b16 while the cork sits
// in the bottle's neck (a zone tagged "yes") and raises it once the cork is out; the
// trigger transformDown4 then pours on a sharp tip of the phone to the right and starts
// the completion. The "pour" button is wrong.
#include "game/components/shake_level.h"
#include "game/components/shake_trigger.h"

namespace pz {

class l40 : public ShakeLevel {
  PZ_COMPONENT(l40)
 public:
  // The cork starts in: b16 down.
  void start() override;
  // The cork back in the neck seals the bottle again.
  void onTriggerEnter(ObjRef other) override;
  // The cork out of the neck lets the water pour.
  void onTriggerExit(ObjRef other) override;
  // A slow tilt of the uncorked bottle only brings a drop to its mouth that clings there:
  // the pour needs the sharp flick, and the player sees the tilt was not enough.
  void update() override;
  // The pour button: the bottle does not pour by a tap.
  void buttonN() { wrong(); }

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    ShakeLevel::reflect(b);
    b.field("b16", &ShakeLevel::b16).field("speed", &l40::speed).field("sc", &l40::sc);
    b.field("drip", &l40::drip);
    b.handler("buttonN", &l40::buttonN);
  }

  float speed = 0.1f;     // kept for the scene format; unused
  CRef<ShakeTrigger> sc;  // the level's shake trigger; declared by the scene format, unused
  ObjRef drip;            // the drop that clings to the bottle's mouth on a slow tilt
};

}  // namespace pz
