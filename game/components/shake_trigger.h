#pragma once
// Acts on its level when the phone is shaken or jolted hard: every physics step it reads the
// acceleration and, for each condition that holds, acts again; it has no memory of having
// fired. The completions it starts are its own routines, so they end with its object, which
// the first completion hides (the scene loader insists on that placement).
// transformDown .. transformDown4 and their S2 twins share this class.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/components/shake_level.h"

namespace pz {

enum class ShakeAction {
  CompleteRightOrUp,  // x > 4, then separately y > 5: one completion for each that holds
  CompleteLeft,       // x < -1: a completion
  Reveal,             // z > 2.5: hide cube, show cube1 and fish
  PourWater,          // x > kPourAcross while the level's b16 is 1: water clip, Number hidden, completion
};

// The sideways reading that pours the uncorked bottle; a held tilt stays well below it.
inline constexpr float kPourAcross = 2;

struct ShakeRow {
  std::string name;  // transformDown, S2transformDown, ...
  ShakeAction action;
};

const std::vector<ShakeRow>& shakeTable();

class ShakeTrigger : public Component {
  PZ_COMPONENT(ShakeTrigger)
 public:
  void start() override;
  void fixedUpdate() override;
  // This class's row of the table.
  const ShakeRow& row() const;
  // Whether this kind starts completions (and so must be ended by one).
  bool completes() const { return row().action != ShakeAction::Reveal; }

  CRef<ShakeLevel> sc;

 private:
  void complete(ShakeLevel& level);
  bool warned_water_ = false;
};

}  // namespace pz
