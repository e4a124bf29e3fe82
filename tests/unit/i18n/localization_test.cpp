/*
 * Runs Localization together with the text components in small scenes loaded from JSON. Each test
 * sets up the phone's language, the stored code or the table file first, because these are read
 * when the scene is loaded and started. A label begins with its key as its text, and the text
 * component replaces that with the translation. Later language changes go through setLanguage and
 * must reach the store, the game context and the started labels, hidden ones included. Faults are
 * checked by counting log lines.
 */
#include "game/i18n/localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/parts/visuals.h"
#include "game/core/game_context.h"
#include "game/i18n/localized_text.h"
#include "game_fixture.h"

namespace pz::test {
namespace {

// Each row needs seven texts, or the whole file is rejected. For this reason ^Lines ends in five
// tabs, which are the empty cells from DE to ES. The doubled backslash puts a backslash and an n
// into the file, not a line break.
const char* kTable =
    "Key\tEN\tRU\tDE\tZH\tFR\tJA\tES\n"
    "^Hello\tHello\tПривет\tHallo\t你好\tBonjour\tこんにちは\tHola\n"
    "^Lines\tthink\\ntwice\tподумай\\nдважды\t\t\t\t\t\n"
    "^LevelN\tLevel {0}\tУровень {0}\tLevel {0}\t第{0}关\tNiveau {0}\tレベル{0}\tNivel {0}\n";

// A localization and a few translated labels; "Later" starts hidden.
const char* kScene = R"({"objects": [
  {"id": "loc", "name": "Loc", "components": [{"class": "Localization"}]},
  {"id": "hello", "name": "Hello", "components": [{"class": "Label", "text": "^Hello"}, {"class": "LocalizedText"}]},
  {"id": "lines", "name": "Lines", "components": [{"class": "Label", "text": "^Lines"}, {"class": "LocalizedText3D"}]},
  {"id": "later", "name": "Later", "active": false, "components": [{"class": "Label", "text": "^Hello"}, {"class": "LocalizedText"}]}
]})";

class LocalizationTest : public GameTest {
 protected:
  // A test may write another table over this one, as long as it does so before load.
  void SetUp() override {
    GameTest::SetUp();
    writeTable(kTable);
  }
  std::string shown(const std::string& name) { return part<Label>(name).text; }
  Localization& loc() { return part<Localization>("Loc"); }
};

// An absent stored code and an empty one are different cases: with nothing stored the system
// language decides, while a stored empty string counts as an unknown code and gives English.
struct StartCase {
  const char* system;
  std::optional<std::string> stored;
  const char* language;
  const char* hello;
};

class StartingLanguageTest : public LocalizationTest,
                             public ::testing::WithParamInterface<StartCase> {};

// The language and the store must be set before load, which also runs the first frame, so the
// components have started when the checks are made.
TEST_P(StartingLanguageTest, ComesFromTheStoredCodeOrTheSystemLanguage) {
  const StartCase& c = GetParam();
  device.language = c.system;
  if (c.stored) store().setString("game_language", *c.stored);
  load(kScene);
  EXPECT_EQ(loc().language(), c.language);
  // The chosen code must agree in three places: the component, the game context and the store.
  EXPECT_EQ(gameOf(world())->language, c.language);
  EXPECT_EQ(store().getString("game_language"), c.language) << "the starting language is stored";
  EXPECT_EQ(shown("Hello"), c.hello);
  EXPECT_EQ(loggedContaining("not recognized"), 0) << "an unknown start quietly gives English";
}

// A stored code wins over the system language even when it is unusable: German with "XX" or "de"
// stored gives EN, not DE. Codes are case-sensitive. Of the system names only plain "Chinese"
// leads to ZH; the Simplified and Traditional variants fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartingLanguageTest,
    ::testing::Values(StartCase{"German", std::nullopt, "DE", "Hallo"},
                      StartCase{"Russian", std::nullopt, "RU", "Привет"},
                      StartCase{"Chinese", std::nullopt, "ZH", "你好"},
                      StartCase{"Japanese", std::nullopt, "JA", "こんにちは"},
                      StartCase{"Italian", std::nullopt, "EN", "Hello"},
                      StartCase{"ChineseSimplified", std::nullopt, "EN", "Hello"},
                      StartCase{"ChineseTraditional", std::nullopt, "EN", "Hello"},
                      StartCase{"Unknown", std::nullopt, "EN", "Hello"},
                      StartCase{"German", "XX", "EN", "Hello"},
                      StartCase{"German", "de", "EN", "Hello"},
                      StartCase{"German", "", "EN", "Hello"},
                      StartCase{"German", "JA", "JA", "こんにちは"}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(LocalizationTest, SettingALanguageStoresItAndRetranslatesEveryTextAtOnce) {
  load(kScene);
  // Load has already run a frame, so this text has started and taken its key. Hiding it must not
  // cut it off from language changes.
  object("Lines").setActive(false);  // started, then hidden: it still follows the language
  loc().setLanguage("RU");
  EXPECT_EQ(shown("Hello"), "Привет") << "no frame needed";
  EXPECT_EQ(shown("Lines"), "подумай\nдважды");
  EXPECT_EQ(store().getString("game_language"), "RU");
  EXPECT_EQ(gameOf(world())->language, "RU");
  EXPECT_EQ(shown("Later"), "^Hello") << "a text never shown still holds its key";
  // It starts only now and must take the current language, RU, rather than the one the scene began
  // with.
  object("Later").setActive(true);
  frame();
  EXPECT_EQ(shown("Later"), "Привет");
}

TEST_F(LocalizationTest, AnUnknownCodeGivesEnglishWithTheError) {
  // Starting in German shows that the fallback is English itself, and neither the previous
  // language nor the system's.
  device.language = "German";
  load(kScene);
  loc().setLanguage("XX");
  EXPECT_EQ(logged("Language XX not recognized! Using default language."), 1);
  EXPECT_EQ(loc().language(), "EN");
  EXPECT_EQ(store().getString("game_language"), "EN");
  EXPECT_EQ(shown("Hello"), "Hello");
}

TEST_F(LocalizationTest, EmptyCellsAndLineBreaksShowAsStored) {
  load(kScene);
  EXPECT_EQ(shown("Lines"), "think\ntwice") << "on two lines";
  // The DE cell of ^Lines is empty.
  loc().setLanguage("DE");
  EXPECT_EQ(shown("Lines"), " ") << "an empty cell is a single space";
}

TEST_F(LocalizationTest, ALanguageWithoutAColumnShowsTheMissingText) {
  // Only EN and RU have columns, so five of the seven languages are reported as lacking one.
  writeTable("Key\tEN\tRU\n^Hello\tHello\tПривет\n");
  load(kScene);
  loc().setLanguage("FR");
  // The language is accepted although it has no column; only its texts are missing.
  EXPECT_EQ(loc().language(), "FR");
  EXPECT_EQ(shown("Hello"), "Translation missing for ^Hello");
  // The game offers seven languages: each one without a column is named once, with the line.
  EXPECT_EQ(logged("lang/puzzlora.tsv:1: the header has no FR column, so every FR text reads "
                   "\"Translation missing\""),
            1);
  EXPECT_EQ(loggedContaining("the header has no"), 5);
  EXPECT_EQ(loggedContaining("the header has no EN column"), 0);
}

TEST_F(LocalizationTest, AFaultyTableDoesNotLoadAndSaysWhere) {
  writeTable("Key\tEN\tRU\n^Hello\tHello\tПривет\n^Bye\tBye\n^Hello\tHi\tПривет\n");
  load(kScene);
  EXPECT_EQ(logged("lang/puzzlora.tsv:3: entry ^Bye has 1 texts; the header declares 2 languages"),
            1);
  EXPECT_EQ(loggedContaining("lang/puzzlora.tsv:4: key ^Hello appears again (first on line 2)"), 1);
  EXPECT_EQ(shown("Hello"), "Translation missing for ^Hello");
}

// Scenes share a parse of the same text: a table edited between two loads must still be read
// anew, and a faulty one must say so at every load.
TEST_F(LocalizationTest, EveryLoadTakesTheTableAsItIsNow) {
  load(kScene);
  EXPECT_EQ(shown("Hello"), "Hello");
  // Only the English text of ^Hello differs, under the same path, so a parse remembered by path
  // alone would still show "Hello".
  writeTable("Key\tEN\tRU\tDE\tZH\tFR\tJA\tES\n^Hello\tHi there\tПривет\tHallo\t你好\tBonjour\tこんにちは\tHola\n");
  load(kScene);
  EXPECT_EQ(shown("Hello"), "Hi there");
  writeTable("Key\tEN\tRU\n^Hello\tHello\tПривет\n^Bye\tBye\n");
  const char* fault = "lang/puzzlora.tsv:3: entry ^Bye has 1 texts; the header declares 2 languages";
  load(kScene);
  EXPECT_EQ(logged(fault), 1);
  // The file is unchanged since the last load, and its fault must be logged again all the same.
  // The log is not cleared in between, so the count goes from 1 to 2.
  load(kScene);
  EXPECT_EQ(logged(fault), 2);
  EXPECT_EQ(shown("Hello"), "Translation missing for ^Hello");
}

// A file that cannot be read does not stop the scene from loading. It is logged, and the texts
// show as missing.
TEST_F(LocalizationTest, AMissingTableFileIsAnError) {
  load(R"({"objects": [
    {"name": "Loc", "components": [{"class": "Localization", "file": "lang/none.tsv"}]},
    {"name": "Hello", "components": [{"class": "Label", "text": "^Hello"}, {"class": "LocalizedText"}]}]})");
  EXPECT_EQ(loggedContaining("cannot read the language table lang/none.tsv"), 1);
  EXPECT_EQ(shown("Hello"), "Translation missing for ^Hello");
}

// A path that climbs out, an absolute path and an empty one must all be refused. Unlike a file
// that is merely missing, they make the scene load itself fail.
TEST_F(LocalizationTest, TheTablePathStaysInsideTheAssets) {
  for (const char* file : {"../secret.tsv", "/etc/passwd", ""}) {
    std::string error;
    // The path is pasted into the JSON unescaped, so the values in this list may not contain
    // quotes or backslashes.
    std::string json =
        std::string(R"({"objects": [{"components": [{"class": "Localization", "file": ")") + file +
        R"("}]}]})";
    EXPECT_FALSE(engine_->loadSceneText(json, "bad", &error)) << file;
    EXPECT_NE(error.find("inside the asset folder"), std::string::npos) << error;
  }
}

TEST_F(LocalizationTest, ATextWithoutAKeyWarnsAndWaitsForOne) {
  load(R"({"objects": [
    {"name": "Loc", "components": [{"class": "Localization"}]},
    {"name": "Plain", "components": [{"class": "Label", "text": "Hello"}, {"class": "LocalizedText"}]},
    {"name": "Flat", "components": [{"class": "Label", "text": "Hi"}, {"class": "LocalizedText3D"}]}]})");
  EXPECT_EQ(logged("Plain (LocalizedText): Translation key was not found! Found Hello"), 1);
  EXPECT_EQ(logged("Flat (LocalizedText3D): Translation key was not found! Found Hi"), 1);
  // More frames with the same invalid text must neither repeat the warning nor change the label.
  frames(3);
  EXPECT_EQ(shown("Plain"), "Hello") << "an invalid key leaves the text alone";
  EXPECT_FALSE(part<LocalizedText>("Plain").keyValid());
  // The component looks at its label again on the next frame and accepts the new text as its key.
  // No arguments are set, so {0} stays visible.
  part<Label>("Plain").text = "^LevelN";
  frame();
  EXPECT_TRUE(part<LocalizedText>("Plain").keyValid());
  EXPECT_EQ(shown("Plain"), "Level {0}");
  EXPECT_EQ(logged("Plain (LocalizedText): Translation key was not found! Found Hello"), 1)
      << "warned once";
}

TEST_F(LocalizationTest, ACopyOfAShownTextKeepsItsKey) {
  load(kScene);
  // The label already shows "Hello" when it is copied, so the copy cannot get its key from the
  // label. It must take over the key the original had found.
  ObjRef copy = world().spawn(object("Hello"));
  frame();
  loc().setLanguage("DE");
  EXPECT_EQ(copy.component<Label>()->text, "Hallo");
  EXPECT_EQ(loggedContaining("Translation key was not found"), 0)
      << "the copy's label held a translation, not a key";
}

TEST_F(LocalizationTest, ATextComponentWithoutALabelSaysSo) {
  load(R"({"objects": [
    {"name": "Loc", "components": [{"class": "Localization"}]},
    {"name": "Bare", "components": [{"class": "LocalizedText"}]}]})");
  // The further frames show that the message comes once and not on every frame.
  frames(2);
  EXPECT_EQ(logged("Bare (LocalizedText): Text component was not found!"), 1);
}

TEST_F(LocalizationTest, ArgumentsFillThePlaceholdersInEveryLanguage) {
  load(R"({"objects": [
    {"name": "Loc", "components": [{"class": "Localization"}]},
    {"name": "Lvl", "components": [{"class": "Label", "text": "^LevelN"}, {"class": "LocalizedText"}]}]})");
  // The label is translated within this call, with no frame needed. The arguments are kept, so the
  // change to ZH below fills in 7 again.
  part<LocalizedText>("Lvl").setArguments({"7"});
  EXPECT_EQ(shown("Lvl"), "Level 7");
  loc().setLanguage("ZH");
  EXPECT_EQ(shown("Lvl"), "第7关");
  // A direct lookup uses the arguments it is given and not those of the label.
  EXPECT_EQ(loc().lookup("^LevelN", {"12"}), "第12关");
}

TEST_F(LocalizationTest, ATextInASceneWithoutLocalizationWarnsAndKeepsItsText) {
  load(
      R"({"objects": [{"name": "Hello", "components": [{"class": "Label", "text": "^Hello"}, {"class": "LocalizedText"}]}]})");
  // With nothing to translate it, the label keeps its raw key, and the warning is not repeated on
  // later frames.
  frames(2);
  EXPECT_EQ(shown("Hello"), "^Hello");
  EXPECT_EQ(loggedContaining("Hello (LocalizedText): no Localization in this scene"), 1);
}

}  // namespace
}  // namespace pz::test
