#pragma once
// The day cycle of S2l22: evening, night, dawn, then the level completes by itself. Its
// button b1 (the trap) starts the whole night over. Everything it waits for runs on its
// own object, so b1 can cancel the lot, even a completion already under way.
#include "engine/core/component.h"
#include "game/levels/stage2/S2l22.h"

namespace pz {

class round62 : public Component {
  PZ_COMPONENT(round62)
 public:
  static constexpr double kEvening = 15;  // s until the evening fades
  static constexpr double kNight = 10;    // s more until the night ends
  static constexpr double kDawn = 2;      // s more until the clock turns
  static constexpr double kMorning = 1;   // s more until the level completes

  void start() override;
  // Wrong answer: the night starts again from the evening.
  void b1();
  Routine Day();
  // Game seconds since the running day began (0 before it has), for the strip's hourglass.
  double dayElapsed() const;
  static constexpr double kDayLength = kEvening + kNight + kDawn + kMorning;

  CRef<S2l22> sc;

 private:
  double dayStart_ = -1;
};

}  // namespace pz
