#pragma once
// Shows a held button working: while the finger stays on it, `busy` is shown (the coffee
// running from the spout) and `fill` rises from its bottom edge with the steps held, full at
// the latch. Letting go early empties it again, as the count starts over: the player sees
// both that holding does something and that it must not stop. The children of `steps`
// (the puppy's hearts) show one by one as the hold gets on, and go once it latches, when the
// level's own payoff takes over.
// With `blip` set, a press that is let go early still answers: the button sinks in while
// pressed, the fill jumps to at least `blip` at once and drains down to the count, so a
// quick tap reads as "keep me down" and latches nothing.
#include "engine/core/component.h"
#include "game/components/touch_objects.h"

namespace pz {

class HoldGauge : public Component {
  PZ_COMPONENT(HoldGauge)
 public:
  void start() override;
  void lateUpdate() override;
  // How far the hold has got, 0 to 1.
  float progress() const;

  CRef<TouchObjects> hold;
  ObjRef fill;  // grows up from its bottom edge; hidden while empty
  ObjRef busy;  // shown while held and not yet latched
  ObjRef steps;  // child k of n shows from k / (n + 1) of the hold until the latch
  float blip = 0;  // 0 = the fill shows the count only

  // Fill drained per second down to the count, when `blip` is set.
  static constexpr float kDrain = 0.35f;
  // How far the pressed button sinks in, drawn only.
  static constexpr float kSink = 0.9f;

 private:
  Vec3 fullScale_{1, 1, 1};
  Vec3 fullPos_;
  float shown_ = 0;  // the fill drawn, with the blip and the drain
  bool was_pressed_ = false;
};

}  // namespace pz
