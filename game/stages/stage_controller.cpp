/*
 * Runs a stage scene: opens levels, keeps the panels in step with the stored energy and IQ, and
 * answers the Back key. open() records the current level in open_ and resets the miss and idle
 * state; updateHelp() uses these each frame to decide on the hint nudge and clears open_ when the
 * level is no longer being played. update() settles the panels first, then the nudge, then Back,
 * and last the time scale, since later steps read what earlier ones set. Energy offers end in
 * AdsEnergy(), whose reward is paid by the shared video handler.
 */
#include "game/stages/stage_controller.h"

#include "engine/core/input.h"
#include "engine/core/parts/animator.h"
#include "engine/core/parts/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/game_context.h"
#include "game/core/level.h"
#include "game/core/level_table.h"
#include "game/core/log_on_change.h"
#include "platform/adverts.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "game/services/video_reward.h"

namespace pz {

namespace {
struct Achievement {
  int threshold;
  const char* id;
};
// Thresholds are total IQ; the names are keys of Settings::gameServiceIds.
constexpr Achievement kAchievements[] = {{40, "achievement_embryo_overgrowth"},
                                         {80, "achievement_developed_intellect"},
                                         {120, "achievement_in_pursuit_of_quandor"},
                                         {160, "achievement_ultimate_mind"}};
}  // namespace

// Gives r01 for 1, r002 for 2 and r010 for 10. The zero after the r keeps these names apart from
// the level roots r1 to r40.
std::string completionPanelField(int n) { return n == 1 ? "r01" : (n < 10 ? "r00" : "r0") + std::to_string(n); }

// Both stages use this class, so the registered name is what tells them apart.
int StageController::stage() const { return classInfo().name == "Stage2" ? 2 : 1; }

void StageController::start() {
  gameServices().activate();
  if (auto* music = gameObject().component<AudioSource>()) music->play();
  adverts().initialize(gameId);
  iq = store().getInt(keys::IQ);
}

void StageController::update() {
  Device* device = deviceOf(*this);
  // A missing device counts as online: the mark needs a device that reports no connection.
  internet.setActive(device && device->reachability() == Reachability::None);

  int score = store().getInt(keys::Score);
  // A balance of exactly 0 still counts as playable. Below zero the panels switch only while the
  // select panel is closed; with it open both keep their state.
  if (score >= 0) {
    Energy.setActive(false);
    Boost.setActive(true);
  } else if (!Lvl.activeSelf()) {
    Energy.setActive(true);
    Boost.setActive(false);
  }

  // Read afresh each frame, because the `iq` field holds the value from start().
  int storedIq = store().getInt(keys::IQ);
  for (const Achievement& a : kAchievements) {
    // An IQ of 85 passes the 40 and 80 entries and skips the other two.
    if (storedIq < a.threshold) continue;
    if (gameServices().isAuthenticated()) {
      gameServices().reportProgress(a.id, 100);
      logOnChange(std::string("progress:") + a.id, "");
    } else {
      logOnChange(std::string("progress:") + a.id, "Not internet");
    }
  }

  // Must come before updateHelp(), which would otherwise take a still active Xx for a wrong
  // answer.
  if (Vv.activeSelf()) Xx.setActive(false);
  // The welcome is for a level still to play: once it is answered it would only cover the
  // completion panel's Next and swallow the tap meant for it.
  if (Vv.activeSelf() && T2 && T2.activeSelf()) T2.setActive(false);
  updateHelp();
  if (input().keyDown("escape")) back();
  // Comes after the Energy panel is settled above. At 0.1, one second of game time takes ten real
  // seconds.
  if (Time* t = world().services().time) t->timeScale = Energy.activeSelf() ? 0.1f : 1.f;
}

void StageController::open(int n) {
  // Guards the array accesses below: slots run from 1 to kLevels and slot 0 is unused.
  if (n < 1 || n > kLevels) return;
  // Checked before anything is changed, so a level missing from the scene leaves the screen as it
  // was.
  if (!roots[size_t(n)]) {
    warn("level " + std::to_string(n) + " of this stage is not in the scene");
    return;
  }
  playClick(world());
  // Level n may be opened from the completion panel of the level before: opening 5 closes r004.
  // Level 1 has no predecessor.
  if (n >= 2) panels[size_t(n - 1)].setActive(false);
  Lvl.setActive(false);
  numbers[size_t(n)].setActive(true);
  boosts[size_t(n)].setActive(true);
  roots[size_t(n)].setActive(true);
  // open_ is set only after this call; the routine reads it after its two-second wait, so the
  // order does no harm.
  if (n == 1 && stage() == 1) startRoutine(NewBie());
  open_ = n;
  // A new level starts with no miss and no idle time, so the nudge of the previous one cannot
  // carry over.
  missed_ = false;
  idle_ = 0;
  help1.setActive(false);
}

void StageController::updateHelp() {
  bool show = false;
  if (open_ > 0) {
    // The stage's own number is turned into the global one, by which both the level table and the
    // stored hint are keyed.
    const LevelRow* row = levelByNumber(globalLevel(stage(), open_));
    // The booster bar goes when the level completes.
    bool playing = boosts[size_t(open_)].visible() && !Vv.activeSelf();
    // A stored value of 0 means the hint has not been bought.
    bool hintLeft = row && row->hint != HintRule::None && store().getInt(keys::hint(row->global)) == 0;
    if (Xx.activeSelf() && !offer.activeSelf()) missed_ = true;  // a refusal is no miss
    // Counts unscaled time, so the slowdown at a negative balance does not stretch the wait. A
    // touch resets it and hides a nudge that came from idling, while one caused by a miss stays
    // until the hint is bought or play ends.
    idle_ = input().pointerHeld() ? 0 : idle_ + time().unscaledDelta;
    show = playing && hintLeft && (missed_ || idle_ >= kHelpIdleSeconds);
    // Cleared after `show` is worked out, which is already false here; later frames then skip this
    // block until open() is called again.
    if (!playing) open_ = 0;
  }
  if (open_ == 0 && offer.activeSelf()) offer.setActive(false);  // a finished level needs no energy
  // Written only on a change, not on every frame.
  if (help1.activeSelf() != show) help1.setActive(show);
}

Routine StageController::NewBie() {
  // The wait may outlast the level, hence the fresh look at the state afterwards.
  co_await seconds(2);
  // A player who answered or left within the two seconds needs no welcome any more.
  if (open_ == 1 && boosts[1].visible() && !Vv.activeSelf()) T2.setActive(true);
}

void StageController::Main() {
  playClick(world());
  world().services().loadScene("main");
}

void StageController::closeX() { Xx.setActive(false); }

void StageController::EnergyRefused() {
  if (auto* pulse = energyDisplay.component<Animator>()) pulse->play("pulse");
  // Below zero the out-of-energy panel already makes this offer.
  if (!Energy.activeSelf()) offer.setActive(true);
}

void StageController::AdsOffer() {
  playClick(world());
  offer.setActive(false);
  AdsEnergy();
}

// One press undoes one step, innermost first: the offer, then a panel of a visible level, then the
// level or the stage itself. Each early return keeps a single press from closing two things.
void StageController::back() {
  if (offer.activeSelf()) {
    closeOffer();
    return;
  }
  for (Component* c : world().allComponents()) {
    auto* level = dynamic_cast<Level*>(c);
    // Levels that are in the scene but not visible are passed over, so their panels cannot use up
    // the press.
    if (!level || !level->gameObject().visible()) continue;
    // The order decides which goes first when both panels are open: prompt before T2.
    for (ObjRef panel : {level->prompt, level->T2})
      if (panel && panel.visible()) {
        playClick(world());
        panel.setActive(false);
        return;
      }
  }
  playClick(world());
  // A fresh copy of the stage opens on its select panel, with no half-played level left.
  world().services().loadScene(Lvl.activeSelf() ? "main" : world().sceneName);
}

void StageController::closeOffer() {
  playClick(world());
  offer.setActive(false);
}

void StageController::AdsEnergy() {
  // Without a ready video nothing is shown and no result handler is made.
  if (!adverts().isReady(type)) return;
  // The shared reward handler: a video that ends after the player went home still counts.
  adverts().show(type, videoRewardHandler(world()));
}

namespace {

// Runs during static initialisation, so both stage names are registered before main() begins.
const bool registered = [] {
  for (const char* name : {"Stage1", "Stage2"}) {
    ClassBuilder<StageController> b(name);
    b.base<Component>().alias("StageController");
    b.field("Vv", &StageController::Vv).field("Xx", &StageController::Xx);
    b.field("internet", &StageController::internet).field("help1", &StageController::help1);
    b.field("Energy", &StageController::Energy).field("Boost", &StageController::Boost);
    b.field("Lvl", &StageController::Lvl).field("T2", &StageController::T2);
    b.field("gameId", &StageController::gameId).field("type", &StageController::type);
    b.field("iq", &StageController::iq);
    b.field("offer", &StageController::offer).field("energyDisplay", &StageController::energyDisplay);
    for (int n = 1; n <= StageController::kLevels; ++n) {
      // A copy made for the accessors below, which capture it by value and outlive the loop.
      size_t i = size_t(n);
      b.fieldAt("Number" + std::to_string(n), FieldType::Object, [i](StageController& c) { return &c.numbers[i]; });
      b.fieldAt("Boost" + std::to_string(n), FieldType::Object, [i](StageController& c) { return &c.boosts[i]; });
      b.fieldAt("r" + std::to_string(n), FieldType::Object, [i](StageController& c) { return &c.roots[i]; });
      // The last level gets no panel field, so the names end at r039.
      if (n < StageController::kLevels)
        b.fieldAt(completionPanelField(n), FieldType::Object, [i](StageController& c) { return &c.panels[i]; });
    }
    // Each level has its own entry handler, and every even level from 4 on a twin.
    for (int n = 1; n <= StageController::kLevels; ++n) {
      // The handler list takes a plain Component&, so the cast back relies on these handlers being
      // attached to StageController classes only.
      auto openN = [n](Component& c) { static_cast<StageController&>(c).open(n); };
      b.info().handlers.push_back({"lvl" + std::to_string(n), openN});
      if (n >= 4 && n % 2 == 0) b.info().handlers.push_back({"lvl" + std::to_string(n) + "_1", openN});
    }
    b.handler("Main", &StageController::Main).handler("closeX", &StageController::closeX);
    b.handler("AdsEnergy", &StageController::AdsEnergy).handler("EnergyRefused", &StageController::EnergyRefused);
    b.handler("AdsOffer", &StageController::AdsOffer).handler("closeOffer", &StageController::closeOffer);
    b.handler("back", &StageController::back);
    b.add();
  }
  return true;
}();

}  // namespace

}  // namespace pz
