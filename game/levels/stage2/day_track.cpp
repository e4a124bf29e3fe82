#include "game/levels/stage2/day_track.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pz {

void DayTrack::lateUpdate() {
  const round62* d = day.get();
  if (!d) return;
  float f = float(std::clamp(d->dayElapsed() / round62::kDayLength, 0.0, 1.0));
  gameObject().setPosition(from + (to - from) * f);
}

namespace {
const bool registered = [] {
  ClassBuilder<DayTrack>("DayTrack").base<Component>().field("day", &DayTrack::day)
      .field("from", &DayTrack::from).field("to", &DayTrack::to).add();
  return true;
}();
}  // namespace

}  // namespace pz
