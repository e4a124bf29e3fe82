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

#include "app/play/headless_game.h"
#include "engine/core/parts/visuals.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/layout_audit.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "game/i18n/languages.h"
#include "game/i18n/localization.h"
#include "game/i18n/localized_text.h"
#include "game/stages/level_select.h"
#include "game/stages/stage_controller.h"
#include "platform/device.h"
#include "game/settings.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

class LayoutAudit : public ::testing::Test, protected HeadlessGame {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pz-layout-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    data_ = pattern;
    log().setEcho(false);
    EngineConfig c;
    nameEngine(Settings{}, c);
    c.assetsDir = assetDir();
    c.dataDir = data_.string();
    c.audio = false;
    ASSERT_TRUE(launch(c, device_)) << engine_->error();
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

  // Each panel or dialog the scene keeps hidden at its top level, shown on its own over the
  // freshly loaded scene (one panel's own logic may open others).
  void auditHiddenPanels(const std::string& scene) {
    std::vector<std::string> names;
    for (ObjRef r : world().roots()) {
      Object* o = world().get(r);
      // Marks without words (the right and wrong marks) are no panels; the help bubble
      // belongs to a level and is looked at there.
      if (o && !o->activeSelf() && !o->name.empty() && o->name != "help1" && hasText(r))
        names.push_back(o->name);
    }
    for (const std::string& name : names) {
      load(scene);
      ObjRef r = named(name);
      r.setActive(true);
      frames(2);
      // A panel the scene hides again at once is one it shows itself; those are set up below.
      if (r.activeSelf()) audit(scene + " " + name);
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

  // Whether the frame drew the text of that key.
  bool drawsKey(const std::string& key) {
    engine_->redraw();
    for (const DrawnItem& d : engine_->sceneRenderer()->drawn()) {
      if (d.kind != DrawnItem::Kind::Text) continue;
      if (auto* text = d.object.component<LocalizedText>(); text && text->key() == key) return true;
    }
    return false;
  }
  static std::string n40EndKey(const std::string& stage) {
    return stage == "Stage1" ? "^S1L40_END" : "^GameComplete_Title";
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
  std::filesystem::path data_;
  std::map<std::string, std::set<std::string>> findings_;
  int screens_ = 0;
};

StageController* stageController(World& w) {
  for (Component* c : w.allComponents())
    if (auto* s = dynamic_cast<StageController*>(c)) return s;
  return nullptr;
}

TEST_F(LayoutAudit, ReportsEachKindOfFaultOnASmallScreen) {
  // One fault per object, and two objects laid out right.
  const std::string scene = R"({"scene": "faults", "objects": [
    {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"class": "Camera", "size": 5}]},
    {"name": "Pill", "pos": [0, 3.5], "components": [{"class": "Panel", "size": [1.2, 0.5]}],
     "children": [{"name": "Long", "components": [{"class": "Label", "text": "A caption far too long for its pill", "fontSize": 0.3}]}]},
    {"name": "Card", "pos": [0, 1.5], "components": [{"class": "Panel", "size": [3, 2]}],
     "children": [
       {"name": "Badge", "pos": [1.5, 1], "components": [{"class": "Image", "picture": "emoji:1f4a1", "size": [0.6, 0.6]}]},
       {"name": "Fine", "components": [{"class": "Label", "text": "Fits", "fontSize": 0.3, "width": 2.8}]}]},
    {"name": "Squeezed", "pos": [0, -0.5], "components": [{"class": "Label", "text": "Überspringen, bitte jetzt", "fontSize": 0.3, "width": 1.0, "fit": true}]},
    {"name": "Edge", "pos": [2.6, -1.5], "components": [{"class": "Label", "text": "Off the edge", "fontSize": 0.3}]},
    {"name": "First", "pos": [0, -2.5], "components": [{"class": "Label", "text": "Two texts", "fontSize": 0.4}]},
    {"name": "Second", "pos": [0.3, -2.6], "components": [{"class": "Label", "text": "in one place", "fontSize": 0.4}]},
    {"name": "Go", "pos": [-1.6, -4], "components": [{"class": "Panel", "size": [1, 0.6]}, {"class": "Button"}]},
    {"name": "Near", "pos": [-0.6, -4], "components": [{"class": "Label", "text": "Crowding the button", "fontSize": 0.3}]},
    {"name": "Alone", "pos": [1.8, -4.6], "components": [{"class": "Label", "text": "OK", "fontSize": 0.3}]},
    {"name": "Screen", "children": [
      {"name": "Photo", "pos": [-1.8, 0.6], "components": [{"class": "Image", "picture": "emoji:1f4a1", "size": [0.8, 0.8]}]},
      {"name": "Across", "pos": [-1.3, 0.2], "components": [{"class": "Label", "text": "On its edge", "fontSize": 0.3}]}]},
    {"name": "Under", "pos": [1.2, -3.3], "components": [{"class": "Label", "text": "Half hidden", "fontSize": 0.3}]},
    {"name": "Banner", "pos": [1.9, -3.3], "components": [{"class": "Panel", "size": [1, 0.5]}]}
  ]})";
  std::string error;
  ASSERT_TRUE(engine_->loadSceneText(scene, "faults", &error)) << error;
  frames(2);
  std::map<std::string, std::string> found;
  for (const LayoutFinding& f : auditLayout(world(), engine_->sceneRenderer()->drawn()))
    found[f.object] += f.problem + "; ";
  const struct {
    const char* object;
    const char* problem;
  } expected[] = {
      {"Pill/Long", "leaves its panel Pill"},   {"Card/Badge", "picture"},
      {"Squeezed", "is shrunk to"},             {"Edge", "leaves the screen"},
      {"First", "overlaps text \"in one place\""}, {"Near", "runs into the button Go"},
      {"Screen/Across", "runs across the edge of Screen/Photo"},  {"Under", "is covered by Banner"},
  };
  for (const auto& e : expected)
    EXPECT_NE(found[e.object].find(e.problem), std::string::npos) << e.object << ": " << found[e.object];
  EXPECT_EQ(found.count("Card/Fine"), 0u) << found["Card/Fine"];
  EXPECT_EQ(found.count("Alone"), 0u) << found["Alone"];
  EXPECT_EQ(found.size(), std::size(expected));
}

TEST_F(LayoutAudit, MenuAndStageScreensWithTheirPanels) {
  for (const char* scene : {"main", "Stage1", "Stage2", "Stage3", "Stage4"}) {
    load(scene);
    audit(scene);
    auditHiddenPanels(scene);
  }
  // The level-select pages, each slid in as the arrows do.
  for (const char* scene : {"Stage1", "Stage2"}) {
    load(scene);
    for (int page = 2; page <= 4; ++page) {
      for (Component* c : world().allComponents())
        if (auto* select = dynamic_cast<level*>(c)) select->right();
      frames(60);
      audit(std::string(scene) + " page " + std::to_string(page));
    }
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
    // The end of the stage, and of the game, that the last level shows.
    c->open(StageController::kLevels);
    frames(2);
    c->roots[StageController::kLevels].setActive(false);
    // Not shown before, so its label still holds the key.
    for (Component* comp : world().allComponents()) {
      auto* label = dynamic_cast<Label*>(comp);
      if (!label || label->text != n40EndKey(stage)) continue;
      for (Object* o = world().get(label->gameObject()); o; o = world().get(o->parent()))
        o->self().setActive(true);
    }
    frames(2);
    EXPECT_TRUE(drawsKey(n40EndKey(stage))) << stage << ": the ending is not on screen";
    audit(std::string(stage) + " ending");
  }
  report();
}

}  // namespace
}  // namespace pz::test
