#include "game/core/score_holder.h"

namespace pz {

namespace {
// Usable on its own, as a plain holder in scenes without the menu controller (demos, tests).
const bool registered = [] {
  ClassBuilder<ScoreHolder> b("ScoreHolder");
  ScoreHolder::reflect(b);
  return b.add();
}();
}  // namespace

}  // namespace pz
