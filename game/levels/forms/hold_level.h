#pragma once
// Hold to wake. Holding the TouchObjects part long enough latches its wakeup, and on every
// physics step while it is latched the level wakes: by default it switches the row's objects
// and starts its completion. The first completion to end stops the others and clears the
// latch. The script's own object is a piece the player may drag about.
#include <array>
#include <string>
#include <vector>

#include "game/components/touch_objects.h"
#include "game/levels/forms/form.h"

namespace pz {

struct HoldLevelRow {
  std::string name;                 // S2l17, S2l36
  std::vector<std::string> show{};  // objects shown on waking
  std::vector<std::string> hide{};  // objects hidden on waking
  bool endedByCompletion = false;   // a second completion must be ended by the first
};

class HoldLevel : public Level {
  PZ_COMPONENT(HoldLevel)
 public:
  // Follows the finger while held.
  void update() override;
  // Wakes on every step while the hold is latched.
  void fixedUpdate() override;
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  // Waits the level's delay, shows V, waits 1 s, completes, clears the hold and ends every
  // routine: the completions started on later steps, and any wrong mark still beating.
  Routine Spawn1() override;
  const HoldLevelRow& holdRow() const { return classRow<HoldLevelRow>(); }
  static std::string checkWiring(HoldLevel& l);

  CRef<TouchObjects> sc;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &HoldLevel::sc);
  }
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const HoldLevelRow& r) {
    switchFields(b, r.show, r.hide, &HoldLevel::objects_);
    b.check(&C::checkWiring);
  }

 protected:
  // The row's objects switched, the number away, the completion started.
  virtual void onWake();

 private:
  std::array<ObjRef, 2> objects_{};  // the row's shown, then hidden objects
  bool mouse_down_ = false;          // MouseDown
};

}  // namespace pz
