/*
 * Runs the main menu from values cached out of the store. start resets the time scale, caches the
 * keys, begins the sign-in and decides on the welcome panel; update then writes the cached values
 * back each frame and drives the stage gates, achievements and leaderboard. Because of that
 * write-back, code that changes the stored balance must change the cached one too, as NewBie does.
 * back handles one thing per press and reaches the quit question when neither the information
 * panel nor a language list is open.
 */
#include "game/menu/game_centr.h"

#include "game/core/log_on_change.h"
#include "game/menu/lang_buttons.h"
#include "game/menu/quit_dialog.h"
#include "engine/core/input.h"

#include "engine/core/parts/animator.h"
#include "engine/core/parts/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/menu/welcome_day.h"
#include "platform/device.h"
#include "platform/game_services.h"

namespace pz {

namespace {
// The stage gates and the achievements the IQ earns: the fourth has no gate.
struct Milestone {
  int iq;
  const char* achievement;
};
// The first three entries line up by index with the gate arrays in update, and the numbers repeat
// the limits in clipForIq, so they have to change together.
constexpr Milestone kMilestones[] = {{40, "achievement_embryo_overgrowth"},
                                     {80, "achievement_developed_intellect"},
                                     {120, "achievement_in_pursuit_of_quandor"},
                                     {160, "achievement_ultimate_mind"}};
}  // namespace

// Each limit belongs to the tier above it: 39 gives "level", 40 gives "level2", and 160 or more
// gives "", which makes start skip the animator.
std::string GameCentr::clipForIq(int iq) {
  if (iq < 40) return "level";
  if (iq < 80) return "level2";
  if (iq < 120) return "level3";
  if (iq < 160) return "level4";
  return "";
}

void GameCentr::start() {
  // A stage left while its energy panel slowed the game down must not slow the menu.
  if (Time* t = world().services().time) t->timeScale = 1;

  gameServices().activate();
  if (auto* music = gameObject().component<AudioSource>()) music->play();
  cacheKey(store(), keys::IQ, iq);
  cacheKey(store(), keys::NewBie, NB);
  cacheKey(store(), keys::Score, score);

  std::weak_ptr<char> alive = life_.token;
  // The callback captures this as a bare pointer, so the token has to be tested before signedIn is
  // reached.
  gameServices().authenticate([this, alive](const SignInResult& r) {
    if (!alive.expired()) signedIn(r);
  });

  const std::string clip = clipForIq(store().getInt(keys::IQ));
  if (!clip.empty()) {
    ObjRef level = world().find("Level");
    if (auto* animator = level.component<Animator>())
      animator->play(clip);
    else
      warn("no shown object named Level with an Animator to play " + clip + " on");
  }

  if (Device* device = deviceOf(*this)) {
    today_ = dayNumber(device->now());
    const int32_t last = store().getInt(kWelcomeDayKey);
    // The very first start already gives the first-run bonus: that is this day's gift.
    if (last == 0) store().setInt(kWelcomeDayKey, today_);
    // last still holds the value read before today was stored, so on a first start welcomeDue gets
    // 0 and the panel stays hidden. With 20000 stored, day 20000 hides the panel and day 20001
    // shows it.
    newbie.setActive(welcomeDue(last, today_));
  } else {
    warn("no device clock, so no welcome bonus today");
    newbie.setActive(false);
  }
}

void GameCentr::signedIn(const SignInResult& r) {
  if (!r.ok) {
    log().info("Authentication failed");
    return;
  }
  // The menu asks on every visit; the player hears of it when the account is a new one.
  std::string who = "Username: " + r.player.name + "\nUser ID: " + r.player.id +
                    "\nIsUnderage: " + (r.player.underage ? "True" : "False");
  logOnChange("signin", "Authentication successful");
  logOnChange("account", who);
}

void GameCentr::update() {
  gameServices().poll();
  if (input().keyDown("escape")) back();

  writeBack(store(), keys::IQ, iq);
  writeBack(store(), keys::NewBie, NB);
  writeBack(store(), keys::Score, score);

  const int stored = store().getInt(keys::IQ);
  const ObjRef opened[] = {iq40, iq80, iq120};
  const ObjRef locked[] = {need40, need80, need120};
  // A stored IQ of 85 opens the first two gates and skips the third. Nothing in this loop locks a
  // gate again, so a falling IQ does not close one that is already open.
  for (size_t i = 0; i < 3; ++i) {
    if (stored < kMilestones[i].iq) continue;
    locked[i].setActive(false);
    opened[i].setActive(true);
    report(kMilestones[i].achievement);
  }
  if (stored >= kMilestones[3].iq) report(kMilestones[3].achievement);

  if (gameServices().isAuthenticated()) {
    std::weak_ptr<char> alive = life_.token;
    // iq is copied into the callback so that the log names the score that was sent, even if the
    // field has changed by then.
    gameServices().reportScore(kLeaderboard, iq, [alive, iq = iq](bool ok) {
      if (alive.expired()) return;
      // Reported every frame; logged when the score or the answer changes.
      const char* line = ok ? "Reported score successfully" : "Failed to report score";
      logOnChange(std::string("score:") + kLeaderboard, std::to_string(iq) + line, line);
    });
  }
}

// update calls this on every frame past the threshold, so an achievement reached before the
// sign-in finished is sent once the player is authenticated.
void GameCentr::report(const char* achievement) {
  if (gameServices().isAuthenticated()) {
    gameServices().reportProgress(achievement, 100);
    logOnChange(std::string("progress:") + achievement, "");
  } else {
    logOnChange(std::string("progress:") + achievement, "Not internet");
  }
}

void GameCentr::openStage(const char* scene) {
  playClick(world());
  world().services().loadScene(scene);
}

void GameCentr::stage1() {
  openStage("Stage1");
}
void GameCentr::stage2() {
  openStage("Stage2");
}
void GameCentr::stage3() {
  openStage("Stage3");
}
void GameCentr::stage4() {
  openStage("Stage4");
}

void GameCentr::NewBie() {
  playClick(world());
  score += kWelcomeBonus;
  // The stored balance rises by the same amount as the cached one, so the two stay in step for the
  // next write-back: 5 in both becomes 25 in both.
  store().setInt(keys::Score, store().getInt(keys::Score) + kWelcomeBonus);
  newbie.setActive(false);
  // today_ is 0 when start found no device clock. Storing that 0 would make the next visit look
  // like a very first start, which gets no welcome gift.
  if (today_ != 0) store().setInt(kWelcomeDayKey, today_);
}

void GameCentr::info() {
  Level.setActive(false);
  IqScore1.setActive(false);
  Center.setActive(false);
  informacion.setActive(true);
}

void GameCentr::back() {
  if (informacion.activeSelf()) {
    closeInfo();
    return;
  }
  // Several objects carry a LangButtons, so the search stops at the first one that closed its
  // list; going on could play the click again for the same press.
  for (Component* c : world().allComponents())
    if (auto* list = dynamic_cast<LangButtons*>(c); list && list->closeList()) return;
  backInMenu(world());
}

void GameCentr::closeInfo() {
  playClick(world());
  informacion.setActive(false);
  Level.setActive(true);
  IqScore1.setActive(true);
  Center.setActive(true);
  // info does not hide this button itself. LangButtons::update switches its language object off
  // while its level object is hidden and never switches it back on, so that has to happen here.
  languageButton.setActive(true);
}

namespace {
const bool registered = [] {
  ClassBuilder<GameCentr>("GameCentr")
      .base<ScoreHolder>()
      .field("Level", &GameCentr::Level)
      .field("IqScore1", &GameCentr::IqScore1)
      .field("Center", &GameCentr::Center)
      .field("iq40", &GameCentr::iq40)
      .field("iq80", &GameCentr::iq80)
      .field("iq120", &GameCentr::iq120)
      .field("need40", &GameCentr::need40)
      .field("need80", &GameCentr::need80)
      .field("need120", &GameCentr::need120)
      .field("newbie", &GameCentr::newbie)
      .field("informacion", &GameCentr::informacion)
      .field("languageButton", &GameCentr::languageButton)
      .field("iq", &GameCentr::iq)
      .field("NB", &GameCentr::NB)
      .handler("stage1", &GameCentr::stage1)
      .handler("stage2", &GameCentr::stage2)
      .handler("stage3", &GameCentr::stage3)
      .handler("stage4", &GameCentr::stage4)
      .handler("NewBie", &GameCentr::NewBie)
      .handler("info", &GameCentr::info)
      .handler("closeInfo", &GameCentr::closeInfo)
      .check([](GameCentr& g) -> std::string {
        std::string missing;
        // A new ObjRef field has to be listed here as well, or a scene that leaves it unwired
        // passes this check.
        const std::pair<const char*, const ObjRef*> wires[] = {
            {"Level", &g.Level},
            {"IqScore1", &g.IqScore1},
            {"Center", &g.Center},
            {"iq40", &g.iq40},
            {"iq80", &g.iq80},
            {"iq120", &g.iq120},
            {"need40", &g.need40},
            {"need80", &g.need80},
            {"need120", &g.need120},
            {"newbie", &g.newbie},
            {"informacion", &g.informacion},
            {"languageButton", &g.languageButton}};
        for (const auto& [field, ref] : wires)
          if (!*ref) missing += std::string(missing.empty() ? "" : ", ") + field;
        return missing.empty() ? "" : "GameCentr needs every field wired; missing: " + missing;
      })
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
