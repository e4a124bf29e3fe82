/*
 * Copies the stored balance into a label at start and on each update, so a change in the store
 * shows without anyone notifying it. The label must be wired.
 */
#include "game/menu/score_display.h"

#include <string>

#include "engine/core/parts/visuals.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace pz {

void Score::show() {
  score->text = std::to_string(store().getInt(keys::Score));
}

namespace {
const bool registered = [] {
  ClassBuilder<Score>("Score")
      .base<Component>()
      .field("score", &Score::score)
      .check(
          [](Score& d) -> std::string { return d.score ? "" : "Score needs its label in score"; })
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
