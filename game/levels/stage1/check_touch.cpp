#include "game/levels/stage1/check_touch.h"

#include <cassert>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/components/completion_scope.h"

namespace pz {

namespace {
// The scheduler wakes a routine on the first later frame whose scaled time has reached its
// wake time, within this much (the engine's own tolerance).
constexpr double kWakeTolerance = 1e-6;

}  // namespace

const std::vector<TouchRow>& touchTable() {
  static const std::vector<TouchRow> rows = {
      {"checkTouch", TouchAnswer::Right},
      {"checkTouch1", TouchAnswer::Wrong},
  };
  return rows;
}

const TouchRow& TwoFingerAnswer::row() const { return classRow<TouchRow>(); }

void TwoFingerAnswer::followBeats(const Level& level) {
  const Time& t = time();
  // Our routines end together, when this object is hidden; a frame missed means we
  // cannot follow them any more, so forget them (new routines are then never skipped).
  if (routineCount() < int(beats_.size()) || (last_frame_ != 0 && t.frame != last_frame_ + 1))
    beats_.clear();
  last_frame_ = t.frame;
  double beat = level.row().wrongDelay;
  for (Beat& b : beats_)
    if (t.frame > b.frame && t.scaledTime + kWakeTolerance >= b.wakeAt)
      b = {t.scaledTime + beat, t.frame};
}

bool TwoFingerAnswer::beatWakesThisFrame() const {
  for (const Beat& b : beats_)
    if (b.frame == time().frame) return true;
  return false;
}

void TwoFingerAnswer::update() {
  Level* level = sc.get();
  if (!level) return;
  // Held fingers would start a repeating wrong-mark routine on every frame. One of ours
  // that wakes in this frame waits from now on exactly as long as a new one would, and the
  // two would hide X in the same frames forever; so a new one is started only when none of
  // ours wakes now. X goes exactly as if every frame had started its own, and a hold keeps
  // at most about one routine per frame of one beat.
  bool plainBeat = row().answer == TouchAnswer::Wrong && level->row().wrong == WrongMark::Repeating;
  if (plainBeat) followBeats(*level);
  if (input().touchCount() != 2) return;
  if (row().answer == TouchAnswer::Right) {
    level->Number.setActive(false);
    level->V.setActive(true);
    startRoutine(level->Spawn1());
    return;
  }
  level->X.setActive(true);
  if (plainBeat && beatWakesThisFrame()) return;
  startRoutine(level->Spawn());
  if (plainBeat) beats_.push_back({time().scaledTime + level->row().wrongDelay, time().frame});
}

namespace {
std::string checkPlacement(TwoFingerAnswer& t) {
  Level* level = t.sc.get();
  if (!level) return "needs sc, the level it answers";
  if (t.row().answer == TouchAnswer::Right) return checkEndedByCompletion(t, *level);
  const World& w = t.world();
  if (w.isInside(t.gameObject(), level->root) || w.isInside(t.gameObject(), level->Boosting))
    return "";
  return "must lie inside the root or the booster bar of its level " + level->classInfo().name +
         ": it answers two fingers anywhere on the screen, so it may run only while that level is "
         "open";
}

const bool registered = [] {
  for (const TouchRow& r : touchTable())
    ClassBuilder<TwoFingerAnswer>(r.name)
        .row(r)
        .base<Component>()
        .alias("TwoFingerAnswer")
        .field("sc", &TwoFingerAnswer::sc)
        .check(checkPlacement)
        .add();
  return true;
}();
}  // namespace

}  // namespace pz
