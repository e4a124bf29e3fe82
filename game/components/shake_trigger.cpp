/*
 * Compares the acceleration with fixed thresholds on every physics step and then runs the level's
 * Spawn1 or switches its objects. One C++ class is registered under every name in the table with
 * its row attached, so row() is what tells the kinds apart at run time. Without sc, start warns
 * and fixedUpdate does nothing.
 */
#include "game/components/shake_trigger.h"

#include <cassert>

#include "engine/core/input.h"
#include "engine/core/parts/animator.h"
#include "engine/core/world.h"
#include "game/components/completion_scope.h"

namespace pz {

const std::vector<ShakeRow>& shakeTable() {
  // Built on the first call, so code that runs during static initialisation, like the registration
  // below, can use it.
  static const std::vector<ShakeRow> rows = {
      {"transformDown", ShakeAction::CompleteRightOrUp},
      {"S2transformDown", ShakeAction::CompleteRightOrUp},
      {"transformDown1", ShakeAction::CompleteLeft},
      {"S2transformDown1", ShakeAction::CompleteLeft},
      {"transformDown2", ShakeAction::Reveal},
      {"S2transformDown2", ShakeAction::Reveal},
      {"transformDown3", ShakeAction::CompleteRightOrUp},
      {"S2transformDown3", ShakeAction::CompleteRightOrUp},
      {"transformDown4", ShakeAction::PourWater},
      {"S2transformDown4", ShakeAction::PourWater},
  };
  return rows;
}

const ShakeRow& ShakeTrigger::row() const { return classRow<ShakeRow>(); }

void ShakeTrigger::start() {
  if (!sc) warn("has no sc, the level it acts on");
}

void ShakeTrigger::complete(ShakeLevel& level) {
  startRoutine(level.Spawn1());
}

void ShakeTrigger::fixedUpdate() {
  ShakeLevel* level = sc.get();
  if (!level) return;
  Vec3 a = input().acceleration;
  switch (row().action) {
    case ShakeAction::CompleteRightOrUp:
      if (a.x > 4) complete(*level);
      if (a.y > 5) complete(*level);
      break;
    case ShakeAction::CompleteLeft:
      if (a.x < -1) complete(*level);
      break;
    case ShakeAction::Reveal:
      if (a.z > 2.5f) {
        level->cube.setActive(false);
        level->cube1.setActive(true);
        level->fish.setActive(true);
      }
      break;
    case ShakeAction::PourWater:
      // The comparison is strict: a reading of exactly 2 does not pour.
      if (a.x > kPourAcross && level->b16 == 1) {
        if (auto* water = world().find("water").component<Animator>()) {
          water->play(water->defaultClip);
        } else if (!warned_water_) {
          // The flag keeps a held tilt from repeating this warning on every step; the completion
          // goes ahead without the clip.
          warn("finds no shown object \"water\" with an Animator to play");
          warned_water_ = true;
        }
        level->Number.setActive(false);
        complete(*level);
      }
      break;
  }
}

namespace {
std::string checkPlacement(ShakeTrigger& t) {
  // Reveal starts no completion, so its placement is not checked; a missing sc is left to the
  // warning in start.
  if (!t.completes() || !t.sc) return "";
  return checkEndedByCompletion(t, *t.sc.get());
}

const bool registered = [] {
  for (const ShakeRow& r : shakeTable())
    ClassBuilder<ShakeTrigger>(r.name)
        .row(r)
        .base<Component>()
        .alias("ShakeTrigger")
        .field("sc", &ShakeTrigger::sc)
        .check(checkPlacement)
        .add();
  return true;
}();
}  // namespace

}  // namespace pz
