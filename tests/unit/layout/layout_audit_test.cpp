// The layout audit over the shipped game: every screen, its panels and dialogs, every level
// and its completion panel, each drawn in all seven languages, checked on the rectangles
// the renderer drew. Any finding fails, with the screen, the language and what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/parts/visuals.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/layout_audit.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "game/i18n/languages.h"
#include "game/i18n/localization.h"
#include "game/stages/stage_controller.h"
#include "platform/device.h"

namespace pz::test {
namespace {

class LayoutAudit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pz-layout-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    data_ = pattern;
    log().setEcho(false);
    EngineConfig c;
    c.assetsDir = PZ_ASSET_DIR;
    c.dataDir = data_.string();
    c.audio = false;
    engine_ = std::make_unique<Engine>(c);
    ASSERT_TRUE(engine_->init()) << engine_->error();
    installGame(*engine_, device_);
    // Every level open and affordable, so each can be looked at.
    engine_->store().setInt("Score", 300);
    engine_->store().setInt("IQ", 200);
  }
  void TearDown() override {
    engine_.reset();
    log().setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  void load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine_->loadScene(scene, &error)) << error;
    frames(20);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame();
  }
  World& world() { return *engine_->world(); }

  // Draws what is on screen in every language and notes each finding once, with the
  // languages it shows in.
  void audit(const std::string& screen) {
    Localization* loc = Localization::of(world());
    ASSERT_NE(loc, nullptr) << screen;
    const std::string was = loc->language();
    for (std::string_view code : kLanguageCodes) {
      loc->setLanguage(std::string(code));
      engine_->redraw();
      for (const LayoutFinding& f : auditLayout(world(), engine_->sceneRenderer()->drawn()))
        findings_[screen + ": " + f.object + ": " + f.problem].insert(std::string(code));
    }
    loc->setLanguage(was);
    ++screens_;
  }

  // Each panel or dialog the scene keeps hidden at its top level, shown on its own.
  void auditHiddenPanels(const std::string& scene) {
    for (ObjRef r : world().roots()) {
      Object* o = world().get(r);
      // Marks without words (the right and wrong marks) are no panels; the help bubble
      // belongs to a level and is looked at there.
      if (!o || o->activeSelf() || o->name.empty() || o->name == "help1" || !hasText(r)) continue;
      r.setActive(true);
      frames(2);
      // A panel the scene hides again at once is one it shows itself; those are set up below.
      if (o->activeSelf()) audit(scene + " " + o->name);
      r.setActive(false);
      frames(1);
    }
  }

  bool hasText(ObjRef r) {
    Object* o = world().get(r);
    if (!o) return false;
    for (SlotId id : o->components())
      if (dynamic_cast<Label*>(world().component(id))) return true;
    for (ObjRef c : o->children())
      if (hasText(c)) return true;
    return false;
  }

  // The object of that name, shown or hidden; null when there is none.
  ObjRef named(const std::string& name) {
    for (ObjRef r : world().allObjects())
      if (r.name() == name) return r;
    return {};
  }

  void report() {
    for (const auto& [finding, codes] : findings_) {
      std::string langs;
      for (const std::string& c : codes) langs += (langs.empty() ? "" : " ") + c;
      ADD_FAILURE() << "[" << langs << "] " << finding;
    }
    EXPECT_GT(screens_, 0);
  }

  ScriptedDevice device_;
  std::unique_ptr<Engine> engine_;
  std::filesystem::path data_;
  std::map<std::string, std::set<std::string>> findings_;
  int screens_ = 0;
};

StageController* stageController(World& w) {
  for (Component* c : w.allComponents())
    if (auto* s = dynamic_cast<StageController*>(c)) return s;
  return nullptr;
}

TEST_F(LayoutAudit, MenuAndStageScreensWithTheirPanels) {
  for (const char* scene : {"main", "Stage1", "Stage2", "Stage3", "Stage4"}) {
    load(scene);
    audit(scene);
    auditHiddenPanels(scene);
  }
  // The stage shows these itself, from the phone and the balance.
  for (const char* scene : {"Stage1", "Stage2"}) {
    load(scene);
    device_.net = Reachability::None;
    frames(2);
    audit(std::string(scene) + " offline");
    device_.net = Reachability::Wifi;
    engine_->store().setInt("Score", -5);
    frames(2);
    audit(std::string(scene) + " out of energy");
    engine_->store().setInt("Score", 300);
  }
  report();
}

TEST_F(LayoutAudit, EveryLevelAndItsCompletionPanel) {
  for (const char* stage : {"Stage1", "Stage2"}) {
    load(stage);
    StageController* c = stageController(world());
    ASSERT_NE(c, nullptr) << stage;
    for (int n = 1; n <= StageController::kLevels; ++n) {
      const std::size_t i = std::size_t(n);
      c->open(n);
      frames(6);
      const std::string screen = std::string(stage) + " level " + std::to_string(n);
      audit(screen);
      // The help bubble the stage shows after a while in a level.
      c->help1.setActive(true);
      frames(1);
      audit(screen + " help bubble");
      c->help1.setActive(false);
      // The hint panel, bought.
      if (ObjRef hint = named("Hint" + std::to_string(n)); hint) {
        hint.setActive(true);
        frames(2);
        audit(screen + " hint");
        hint.setActive(false);
      }
      // The right answer hides the play field and shows the completion panel.
      c->roots[i].setActive(false);
      if (ObjRef panel = c->panels[i]; panel) {
        panel.setActive(true);
        frames(2);
        audit(screen + " completion");
      }
      // Back on the select page, as the next level is opened from there; the level's own
      // newcomer and help panels go with it.
      if (Object* level = world().get(c->roots[i])) {
        if (Object* holder = world().get(level->parent())) holder->self().setActive(false);
      }
      for (ObjRef r : {c->numbers[i], c->boosts[i], c->panels[i], c->help1}) r.setActive(false);
      c->Lvl.setActive(true);
      frames(1);
    }
  }
  report();
}

}  // namespace
}  // namespace pz::test
