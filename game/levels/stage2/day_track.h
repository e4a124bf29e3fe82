#pragma once
// The hourglass under level 22's strip: it slides from the evening to the morning as the day
// runs, with nobody touching anything, and jumps back when the clock starts the night over.
// It only shows the day's progress; what happens when is round62's.
#include "engine/core/component.h"
#include "game/levels/stage2/round62.h"

namespace pz {

class DayTrack : public Component {
  PZ_COMPONENT(DayTrack)
 public:
  void lateUpdate() override;

  CRef<round62> day;
  Vec3 from{0, 0, 0}, to{0, 0, 0};  // local places at dusk and at full morning
};

}  // namespace pz
