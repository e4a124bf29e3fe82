// Every shipped scene loads, and what it shows exists: each text key in every language,
// each level's shared parts wired, each stage controller wired to the levels it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/core/level.h"
#include "game/i18n/language_table.h"
#include "game/stages/stage_controller.h"
#include "game/settings.h"
#include "tests/paths/test_paths.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

// The languages in which a text key must be filled. A language added to the table is not checked
// until its code is added here.
const char* const kCodes[] = {"RU", "EN", "DE", "ZH", "FR", "JA", "ES"};

// Parse errors are reported as failures with their line in the table, but they do not stop the
// test: the table is still returned, so missing texts show up in the same run.
LanguageTable shippedTable() {
  std::ifstream in(test::assetDir() + "/lang/puzzlora.tsv", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<TableError> errors;
  LanguageTable t = LanguageTable::parse(ss.str(), errors);
  for (const auto& e : errors) ADD_FAILURE() << "puzzlora.tsv:" << e.line << ": " << e.message;
  return t;
}

// gtest calls this while it sets up the list of tests, before a fixture exists. Only the stem is
// kept, so a file demo/x.json is listed as "x" and the engine has to find it by that name alone.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const char* folder : {"", "/demo"})
    for (const auto& e : fs::directory_iterator(test::sourceDir() + "/assets/scenes" + folder))
      if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
  // The order in which a directory is read is unspecified; sorting gives the tests the same order
  // everywhere.
  std::sort(names.begin(), names.end());
  return names;
}

// Each scene runs in an engine of its own. The data folder carries the scene's name and the
// process id, so runs side by side do not share a store.
class ShippedScene : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("pz-scenes-" + GetParam() + "-" + std::to_string(::getpid()));
    EngineConfig cfg;
    nameEngine(Settings{}, cfg);
    cfg.assetsDir = test::assetDir();
    cfg.dataDir = data_.string();
    // Only the loaded objects are looked at, so the engine runs without picture and sound.
    cfg.render = false;
    cfg.audio = false;
    engine_ = std::make_unique<Engine>(cfg);
    ASSERT_TRUE(engine_->init()) << engine_->error();
  }
  void TearDown() override {
    // The engine works in the data folder, so it has to be gone before the folder is deleted.
    engine_.reset();
    fs::remove_all(data_);
  }
  fs::path data_;
  std::unique_ptr<Engine> engine_;
};

TEST_P(ShippedScene, LoadsAndEverythingItShowsExists) {
  std::string error;
  ASSERT_TRUE(engine_->loadScene(GetParam(), &error)) << error;
  World& w = *engine_->world();
  // Being static, the table is parsed once per process, and its parse errors are reported under
  // the first scene that gets here.
  static const LanguageTable table = shippedTable();
  for (Component* c : w.allComponents()) {
    std::string where = c->name() + " on '" + c->gameObject().name() + "'";
    // A leading ^ marks a key for the language table. Other texts are shown as they stand and are
    // not looked up.
    if (auto* l = dynamic_cast<Label*>(c); l && !l->text.empty() && l->text[0] == '^') {
      for (const char* code : kCodes) {
        const std::string* t = table.find(code, l->text);
        // A key can be present and still show nothing, so an empty text and a single space count
        // as missing too.
        EXPECT_TRUE(t && !t->empty() && *t != " ") << l->text << " has no " << code << " text (" << where << ")";
      }
    }
    // A button without a handler calls nothing, so it needs no target.
    if (auto* b = dynamic_cast<Button*>(c); b && !b->handler.empty()) {
      EXPECT_TRUE(b->target.get()) << "button " << b->handler << " has no target (" << where << ")";
    }
    if (auto* lv = dynamic_cast<Level*>(c)) {
      for (auto [field, ref] : {std::pair{"X", lv->X}, {"V", lv->V}, {"root", lv->root}, {"panel", lv->panel},
                                {"lights", lv->lights}, {"Boosting", lv->Boosting}})
        EXPECT_TRUE(ref.get()) << where << " has no " << field;
    }
    if (auto* s = dynamic_cast<StageController*>(c)) {
      // Levels count from 1 and index the arrays directly, so slot 0 is not looked at.
      for (int n = 1; n <= StageController::kLevels; ++n) {
        if (!s->roots[size_t(n)]) continue;  // a level not built yet
        EXPECT_TRUE(s->numbers[size_t(n)].get()) << where << ": level " << n << " has no number object";
        EXPECT_TRUE(s->boosts[size_t(n)].get()) << where << ": level " << n << " has no booster bar";
        // The last level is let off: the levels from 1 to kLevels - 1 need a completion panel.
        if (n < StageController::kLevels) {
          EXPECT_TRUE(s->panels[size_t(n)].get()) << where << ": level " << n << " has no completion panel";
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedScene, testing::ValuesIn(sceneNames()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           // gtest accepts only letters, digits and underscores in a test name, so
                           // "a-b" becomes "a_b". Names must also be unique, so two scenes may not
                           // differ in such characters alone. The cast is needed because isalnum
                           // is undefined for negative char values.
                           std::string n = i.param;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace pz
