// The language table the game ships: it loads, every text exists in every language, and the
// font chain can draw every character of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/parts/visuals.h"
#include "engine/render/font_chain.h"
#include "game/i18n/language_table.h"
#include "game/i18n/languages.h"
#include "game/i18n/localization.h"
#include "game_fixture.h"
#include "game/settings.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

// Binary mode keeps the line endings and bytes as they are on disk. A file that cannot be opened
// gives an empty string, which SetUp turns into a failure.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ShippedTable : public ::testing::Test {
 protected:
  // Faults are kept rather than checked here, so that the first test can list each with its line.
  void SetUp() override {
    std::string text = readFile(sourceDir() + "/assets/lang/puzzlora.tsv");
    ASSERT_FALSE(text.empty());
    table = LanguageTable::parse(text, errors);
  }
  std::vector<TableError> errors;
  LanguageTable table;
};

TEST_F(ShippedTable, LoadsWithAColumnAndATextForEveryLanguage) {
  for (const TableError& e : errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
  // A faulty table declares no languages, so the test stops here instead of looping over nothing
  // and passing.
  ASSERT_EQ(table.declared().size(), kLanguageCodes.size());
  for (std::string_view code : kLanguageCodes) {
    for (const std::string& key : table.keys()) {
      const std::string* text = table.find(code, key);
      ASSERT_NE(text, nullptr) << code << " " << key;
      // The parser stores an empty cell as a single space, so this is how a forgotten translation
      // shows up.
      EXPECT_NE(*text, " ") << key << " has an empty cell in " << code;
    }
  }
}

TEST_F(ShippedTable, EveryCharacterOfEveryTranslationIsInTheFontChain) {
  // The shipped faces, cut to what the table uses: each language through its own chain, as
  // it is shown, with the typography rules' no-break spaces.
  const std::string f = assetDir() + "/fonts/";
  FontChain fonts(nullptr, {{f + "NotoSans-Bold.ttf", true},
                            {f + "NotoSansSC-Bold.otf", true, "ZH"},
                            {f + "NotoSansJP-Bold.otf", true, "JA"},
                            {f + "NotoSans-Regular.ttf", false},
                            {f + "NotoSansSC-Regular.otf", false, "ZH"},
                            {f + "NotoSansJP-Regular.otf", false, "JA"}});
  // Checked first, because without the font files every character would be reported as missing.
  ASSERT_TRUE(fonts.covers(U'A')) << "fonts missing from " << assetDir() << "/fonts";
  int checked = 0;
  for (std::string_view code : kLanguageCodes) {
    // The chain depends on the language, so it must be set before the glyphs are looked for.
    fonts.setLanguage(code);
    for (const std::string& key : table.keys()) {
      std::string shown = table.lookup(code, key);
      for (char32_t c : fonts.missingGlyphs(shown))
        ADD_FAILURE() << code << " " << key << ": no font has U+" << std::hex << unsigned(c)
                      << " in \"" << shown << "\"";
      ++checked;
    }
  }
  // A table that failed to parse has no keys, and the loops would then pass without checking
  // anything.
  EXPECT_GT(checked, 0);
}

// The demo scene, on the shipped assets, in every language: no key is missing anywhere.
class DemoScene : public GameTest {};

TEST_F(DemoScene, ShowsEveryTextInEveryLanguage) {
  EngineConfig c;
  nameEngine(Settings{}, c);
  c.assetsDir = sourceDir() + "/assets";
  // The path comes from the fixture's engine, so it must be read before that engine is replaced
  // below. It lies in the fixture's own data folder, which keeps the demo's store apart from the
  // real one.
  c.dataDir = (std::filesystem::path(engine_->dataDir()) / "demo").string();
  c.render = false;
  c.audio = false;
  engine_ = std::make_unique<Engine>(c);
  ASSERT_TRUE(engine_->init());
  // The game is installed on an engine that has been initialised, and before the scene that uses
  // its components is loaded.
  installGame(*engine_, device);
  std::string error;
  ASSERT_TRUE(engine_->loadScene("lang_demo", &error)) << error;
  frames(2);
  for (std::string_view code : kLanguageCodes) {
    Localization* loc = Localization::of(world());
    ASSERT_NE(loc, nullptr);
    loc->setLanguage(std::string(code));
    int labels = 0;
    for (Component* comp : world().allComponents())
      if (auto* label = dynamic_cast<Label*>(comp)) {
        ++labels;
        EXPECT_EQ(label->text.find("Translation missing"), std::string::npos)
            << code << ": " << label->gameObject().name() << " shows " << label->text;
        // A "^" anywhere in a label counts as an untranslated key, so no text in this scene may
        // contain that character.
        EXPECT_EQ(label->text.find('^'), std::string::npos)
            << code << ": " << label->gameObject().name() << " still shows its key";
      }
    // Guards against a scene with few or no labels, which would pass the checks above without
    // proving much.
    EXPECT_GT(labels, 10);
  }
  EXPECT_EQ(loggedContaining("Translation key was not found"), 0);
}

}  // namespace
}  // namespace pz::test
