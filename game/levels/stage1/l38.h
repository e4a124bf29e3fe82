#pragma once
// Level 38: pump exactly thirty times. The gauge (switchNumber8) climbs by one or two per
// press at random, so it cannot be used to count; the thirtieth press completes the level.
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l38 : public Level {
  PZ_COMPONENT(l38)
 public:
  static constexpr int kPresses = 30;

  // One press of the pump.
  void OK();

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("core", &l38::core).field("boom", &l38::boom).field("sc", &l38::sc);
    b.handler("OK", &l38::OK);
    b.check([](C& c) { return c.sc ? "" : "sc must be the gauge, a switchNumber8"; });
  }

  ObjRef core, boom;  // flashed for a second on every press
  CRef<switchNumber8> sc;

 private:
  Routine Boom();
};

}  // namespace pz
