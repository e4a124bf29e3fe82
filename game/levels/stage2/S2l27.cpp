/*
 * Joins the level's completion to the hint purchase: hint starts the Spawn1 routine, then settles
 * the price.
 */
#include "game/levels/stage2/S2l27.h"

#include "engine/store/store.h"
#include "game/core/keys.h"

namespace pz {

void S2l27::hint() {
  click();
  light.setActive(true);
  startRoutine(Spawn1());
  // The usual hint from here on, without a second click.
  if (hintFlag == 0) {
    int score = store().getInt(keys::Score);
    // Energy equal to the cost is enough and leaves 0.
    if (score < row().hintCost) {
      wrong();
    } else {
      hintFlag = 1;
      store().setInt(keys::hint(number()), 1);
      store().setInt(keys::Score, score - row().hintCost);
      prompt.setActive(true);
    }
  }
  // Covers a hint bought earlier, which skips the payment above.
  if (hintFlag == 1) prompt.setActive(true);
}

Routine S2l27::Spawn1() {
  co_await seconds(3);
  prompt.setActive(false);
  Number.setActive(false);
  V.setActive(true);
  co_await seconds(1);
  finish(true, row().lights);
}

}  // namespace pz
