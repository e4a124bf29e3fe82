/*
 * Carries a level from its hint and answer marks to the completion panel. A right answer passes
 * from answer to markRight, at once or after the payoff, and then through Spawn1 to finish; a skip
 * pays energy and joins at Spawn1, unless its rule only raises a finish flag. Costs, delays and
 * the form of completion come from row(). hintFlag mirrors a store key: start must load it before
 * update writes it back.
 */
#include "game/core/level.h"

#include <cassert>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/components/payoff.h"
#include "game/core/click.h"
#include "game/core/iq_gain.h"
#include "game/core/keys.h"

namespace pz {

const LevelRow& Level::row() const { return classRow<LevelRow>(); }

void Level::start() { cacheKey(store(), keys::hint(number()), hintFlag); }

// Any value put in the store alone is overwritten by the field here, so a change to the hint must
// go through hintFlag.
void Level::update() { writeBack(store(), keys::hint(number()), hintFlag); }

void Level::click() { playClick(world()); }

void Level::setHintFlagEverywhere() {
  // Copies of a level on several pieces share one hint: none may write an old 0 back.
  for (Component* c : world().allComponents())
    if (c->classInfo().name == classInfo().name) static_cast<Level*>(c)->hintFlag = 1;
  store().setInt(keys::hint(number()), 1);
}

void Level::prompt1() {
  const LevelRow& r = row();
  if (r.hint == HintRule::None) return;
  click();
  if (hintFlag == 0) {
    int score = store().getInt(keys::Score);
    // Under FreeUnlessNegative a balance of 0 is enough and nothing is taken. Otherwise the
    // balance must cover the cost: at cost 3, a balance of 3 buys and leaves 0, while 2 is
    // refused.
    bool refused = r.hint == HintRule::FreeUnlessNegative ? score < 0 : score < r.hintCost;
    if (refused) {
      refuse();
    } else {
      setHintFlagEverywhere();
      store().setInt(keys::Score, r.hint == HintRule::FreeUnlessNegative ? score : score - r.hintCost);
      prompt.setActive(true);
    }
  }
  if (hintFlag == 1) prompt.setActive(true);
}

void Level::BT1() {
  click();
  prompt.setActive(false);
}

void Level::BT2() {
  click();
  T2.setActive(false);
}

void Level::next() {
  const LevelRow& r = row();
  if (r.skip == SkipRule::None || paying_) return;  // no paying twice for one answer
  click();
  int score = store().getInt(keys::Score);
  if (score < r.skipCost) {
    refuse();
    return;
  }
  store().setInt(keys::Score, score - r.skipCost);
  if (r.skip == SkipRule::FinishFlag) {
    skipFinishFlag();
    return;
  }
  // NumberOnly leaves the play field showing behind the right mark.
  if (r.skip != SkipRule::NumberOnly) root.setActive(false);
  Number.setActive(false);
  V.setActive(true);
  startRoutine(Spawn1());
}

void Level::wrong() {
  if (paying_) return;  // answered: presses while the payoff plays count for nothing
  X.setActive(true);
  startRoutine(Spawn());
}

void Level::refuse() {
  wrong();
  // Only the first component with this handler is called, so the scene reacts once.
  for (Component* c : world().allComponents())
    if (const HandlerInfo* h = c->classInfo().handler("EnergyRefused")) {
      h->call(*c);
      break;
    }
}

void Level::right() { answer(false); }

void Level::rightRoot() { answer(true); }

void Level::answer(bool hideRoot) {
  if (paying_) return;
  Number.setActive(false);
  // The picture's payoff first, the root still shown: the right mark would cover it.
  if (float wait = playPayoffs(world(), root); wait > 0) {
    // Blocks further answers, wrong marks and skips until rightAfter lifts it.
    paying_ = true;
    startRoutine(rightAfter(wait, hideRoot));
    return;
  }
  markRight(hideRoot);
}

void Level::markRight(bool hideRoot) {
  if (hideRoot) root.setActive(false);
  V.setActive(true);
  startRoutine(Spawn1());
}

Routine Level::rightAfter(float wait, bool hideRoot) {
  co_await seconds(wait);
  paying_ = false;
  markRight(hideRoot);
}

Routine Level::Spawn() {
  const LevelRow& r = row();
  if (r.wrong == WrongMark::Once) {
    co_await seconds(r.wrongDelay);
    X.setActive(false);
    co_return;
  }
  // The beat is not restarted by a new wrong answer: with a delay of 1, an X shown 0.4 after a
  // beat is hidden 0.6 later.
  for (;;) {
    co_await seconds(r.wrongDelay);
    X.setActive(false);
  }
}

Routine Level::Spawn1() {
  const LevelRow& r = row();
  switch (r.completion) {
    case Completion::Usual:
      co_await seconds(r.delay);
      finish(r.finishHidesRoot, r.lights);
      break;
    // Sets the marks itself, so it also suits callers that start Spawn1 directly. The wait is a
    // fixed 2 seconds, not the row's delay, and the root goes 1 second after the panel appears.
    case Completion::MarkFirst:
      Number.setActive(false);
      V.setActive(true);
      co_await seconds(2);
      finish(r.finishHidesRoot, r.lights);
      startRoutine(hideRootLater());
      break;
    case Completion::DelayedMark:
      co_await seconds(r.delay);
      V.setActive(true);
      co_await seconds(1);
      finish(r.finishHidesRoot, r.lights);
      break;
    case Completion::Own:
      // The level class writes this form; reaching here means it forgot.
      warn("has no completion routine of its own");
      break;
  }
  // Ends the level's own routines, such as a repeating Spawn; a Spawn1 started by another
  // component belongs to that component.
  if (r.finishStopsAll) stopAllRoutines();
}

Routine Level::hideRootLater() {
  co_await seconds(1);
  root.setActive(false);
}

void Level::finish(bool hideRoot, int lightsCount) {
  if (hideRoot) root.setActive(false);
  V.setActive(false);
  panel.setActive(true);
  Boosting.setActive(false);
  applyIqRule();
  for (int i = 0; i < lightsCount; ++i) world().spawn(lights);
}

void Level::showIqGain(ObjRef in, int before, int after) {
  const Object* o = world().get(in);
  if (!o) return;
  if (auto* gain = world().componentOf<IqGain>(in)) gain->show(before, after);
  // Searches the whole subtree, so the IQ line may sit at any depth in the panel.
  for (ObjRef child : o->children()) showIqGain(child, before, after);
}

void Level::applyIqRule() {
  int iq = store().getInt(keys::IQ);
  // At most one point per completion: on level 12, an IQ of 5 becomes 6, while 12 stays 12. The
  // local iq keeps the old value for the panel's line.
  if (iq < number()) store().setInt(keys::IQ, iq + 1);
  else log().info("Complete");
  showIqGain(panel, iq, store().getInt(keys::IQ));
}

}  // namespace pz
