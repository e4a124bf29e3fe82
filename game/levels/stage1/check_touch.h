#pragma once
// Two fingers anywhere on the screen answer a level: checkTouch answers l23 right,
// checkTouch1 answers l34 wrong. They act on every frame the two fingers stay down and
// remember nothing, so each must lie inside its level's root or booster bar: the level is
// open exactly while they run, and a completion that hides them ends what they started.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/level.h"

namespace pz {

enum class TouchAnswer {
  Right,  // hide Number, show V, run the level's completion here
  Wrong,  // show X, run the level's wrong-mark routine here
};

struct TouchRow {
  std::string name;  // checkTouch, checkTouch1
  TouchAnswer answer;
};

const std::vector<TouchRow>& touchTable();

class TwoFingerAnswer : public Component {
  PZ_COMPONENT(TwoFingerAnswer)
 public:
  // Answers the level on every frame with exactly two touches.
  void update() override;
  // This class's row of the table.
  const TouchRow& row() const;

  CRef<Level> sc;  // the level answered

 private:
  // The wrong-mark routines started here, as the scheduler will wake them.
  struct Beat {
    double wakeAt;
    uint64_t frame;  // the frame it last waited from
  };
  void followBeats(const Level& level);
  bool beatWakesThisFrame() const;

  std::vector<Beat> beats_;
  uint64_t last_frame_ = 0;
};

}  // namespace pz
