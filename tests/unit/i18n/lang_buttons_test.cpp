/*
 * Runs the LangButtons component in a small menu scene, through real taps and through direct
 * handler calls. The fixture writes the scene and a two-language table as asset files, because a
 * language click loads the menu again by name. The tests prepare the store first and then call
 * startMenu, since the components read IsFirst, the score and the language as they start. Results
 * are read back from the store, the game context, the log and the objects' active flags, scales
 * and tags.
 */
#include "game/menu/lang_buttons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/parts/animator.h"
#include "engine/core/parts/visuals.h"
#include "game/core/game_context.h"
#include "game/core/score_holder.h"
#include "game/i18n/localization.h"
#include "game_fixture.h"

namespace pz::test {
namespace {

// The menu's language panel in miniature: the seven language objects under "Language",
// every one carrying LangButtons, and "Info", which carries it under another name.
// ("Language" is written out: ids inside a template instance are not seen from outside it.)
const char* kMenu = R"({
  "templates": {
    "lb": {"components": [
      {"class": "Panel", "size": [2, 0.5], "raycast": true},
      {"class": "LangButtons", "fon": "#fon", "buttons": "#buttons", "level": "#level", "language": "#language",
       "S": "#spain", "F": "#france", "G": "#germany", "J": "#japan", "C": "#china", "R": "#russia", "E": "#english",
       "sc": "#centr"}]}
  },
  "objects": [
    {"name": "Main Camera", "pos": [0, 0, -10], "components": [{"class": "Camera", "size": 5}]},
    {"name": "Loc", "components": [{"class": "Localization"}]},
    {"id": "centr", "name": "Centr", "components": [{"class": "ScoreHolder"}]},
    {"name": "Menu", "components": [{"class": "AudioSource"}]},
    {"id": "fon", "name": "Fon", "active": false},
    {"id": "level", "name": "Level"},
    {"id": "buttons", "name": "Buttons"},
    {"id": "language", "name": "Language", "pos": [0, -4], "scale": [2, 0.5, 1], "components": [
      {"class": "Panel", "size": [2, 0.5], "raycast": true},
      {"class": "LangButtons", "fon": "#fon", "buttons": "#buttons", "level": "#level", "language": "#language",
       "S": "#spain", "F": "#france", "G": "#germany", "J": "#japan", "C": "#china", "R": "#russia", "E": "#english",
       "sc": "#centr"}], "children": [
      {"use": "lb", "id": "english", "name": "English", "active": false, "pos": [0, 7]},
      {"use": "lb", "id": "germany", "name": "Germany", "active": false, "pos": [0, 6]},
      {"use": "lb", "id": "russia", "name": "Russia", "active": false, "pos": [0, 5]},
      {"use": "lb", "id": "france", "name": "France", "active": false, "pos": [0, 4]},
      {"use": "lb", "id": "china", "name": "China", "active": false, "pos": [0, 3]},
      {"use": "lb", "id": "japan", "name": "Japan", "active": false, "pos": [0, 2]},
      {"use": "lb", "id": "spain", "name": "Spain", "active": false, "pos": [0, 1]}
    ]},
    {"use": "lb", "id": "info", "name": "Info", "pos": [0, 3]}
  ]
})";

// These names must match the children of "Language" in kMenu, because the loops below look each
// object up by name.
const char* kLanguageObjects[] = {"English", "Germany", "Russia", "France",
                                  "China",   "Japan",   "Spain"};

class LangButtonsTest : public GameTest {
 protected:
  // The base SetUp must run first: it creates the asset folders that the two writes go into. The
  // table has only EN and DE columns, which is enough because the click tests compare language
  // codes and not translated texts.
  void SetUp() override {
    GameTest::SetUp();
    writeTable("Key\tEN\tDE\n^Hello\tHello\tHallo\n");
    writeAsset("scenes/main.json", kMenu);
  }
  // Anything a test wants the components to find at their start, such as IsFirst or Score, has to
  // be in the store before this call.
  void startMenu() {
    std::string error;
    ASSERT_TRUE(engine_->loadScene("main", &error)) << error;
    frames(3);  // the language objects start once shown
  }
  int clicks() { return part<AudioSource>("Menu").plays; }
  int score() { return part<ScoreHolder>("Centr").score; }
};

// The stored 5 becomes 25, so the bonus is 20 and is given once. "Language" starts first, finds
// IsFirst at 0, sets it to 1 and shows its children. Those start later and already find 1, which
// is why they log the other line.
TEST_F(LangButtonsTest, TheFirstStartGivesTheBonusOnceAndOpensTheLanguageList) {
  store().setInt("Score", 5);
  startMenu();
  EXPECT_EQ(store().getInt("Score"), 25);
  EXPECT_EQ(score(), 25) << "the menu controller's cached balance keeps the bonus";
  EXPECT_EQ(store().getInt("IsFirst"), 1);
  EXPECT_EQ(logged("first run"), 1) << "only the first LangButtons finds IsFirst at 0";
  EXPECT_EQ(logged("welcome again!"), 8) << "the seven language objects and Info";
  EXPECT_TRUE(object("Fon").activeSelf());
  for (const char* name : kLanguageObjects) EXPECT_TRUE(object(name).activeSelf()) << name;

  // The second start: no bonus, no list.
  launch();
  // The log outlives the engine, so without this the lines of the first start would be counted
  // again.
  log().clearLines();
  startMenu();
  EXPECT_EQ(store().getInt("Score"), 25);
  EXPECT_EQ(score(), 25);
  EXPECT_EQ(logged("first run"), 0);
  // The language objects stay hidden this time and do not start, so the count of 8 from the first
  // start does not apply here.
  EXPECT_GE(logged("welcome again!"), 1);
  EXPECT_FALSE(object("Fon").activeSelf());
  for (const char* name : kLanguageObjects) EXPECT_FALSE(object(name).activeSelf()) << name;
}

TEST_F(LangButtonsTest, APressGrowsTheButtonAndTheReleaseGivesItsScaleBack) {
  // With IsFirst at 1 the list stays closed, so none of the language objects is on screen during
  // the taps.
  store().setInt("IsFirst", 1);
  startMenu();
  ObjRef language = object("Language");
  const Vec3 rest = language.scale();
  Vec2 at = engine_->view().toScreen(language.worldPosition());
  // Many taps make a small drift visible: 1.01 * 0.99 = 0.9999, and after 200 taps that would
  // leave about 98 % of the size.
  for (int i = 0; i < 200; ++i) {
    // Press and release each get a frame of their own, so that the input is seen in both states.
    engine_->input().setFingers({at});
    frame();
    // The grown scale is a rounded product, so it is compared with a float tolerance. The released
    // scale below is compared exactly, as it must be the remembered value and not a recomputed
    // one.
    ASSERT_FLOAT_EQ(language.scale().x, rest.x * 1.01f);
    ASSERT_FLOAT_EQ(language.scale().y, rest.y * 1.01f);
    ASSERT_FLOAT_EQ(language.scale().z, rest.z * 1.01f);
    engine_->input().setFingers({});
    frame();
    // Exactly the old scale: releasing by 0.99 would leave it 0.01 % smaller every tap.
    ASSERT_EQ(language.scale().x, rest.x) << "after tap " << i;
    ASSERT_EQ(language.scale().y, rest.y);
    ASSERT_EQ(language.scale().z, rest.z);
  }
}

TEST_F(LangButtonsTest, APressWhoseReleaseNeverCameDoesNotCreep) {
  store().setInt("IsFirst", 1);
  startMenu();
  auto& b = part<LangButtons>("Info");
  const Vec3 rest = object("Info").scale();
  // The handlers are called directly because a finger cannot press twice without a release.
  // Growing from the current scale would give 1.01 * 1.01 = 1.0201 times the rest size; the second
  // press must still give 1.01.
  b.onPointerDown({});
  b.onPointerDown({});  // the release was lost: the object was hidden while held
  EXPECT_FLOAT_EQ(object("Info").scale().x, rest.x * 1.01f);
  b.onPointerUp({});
  EXPECT_EQ(object("Info").scale().x, rest.x);
}

// Pairs the name of a language object with the code its click must store.
struct LanguageClick {
  const char* object;
  const char* code;
};

class LanguageClickTest : public LangButtonsTest,
                          public ::testing::WithParamInterface<LanguageClick> {};

TEST_P(LanguageClickTest, SetsItsLanguageAndReloadsTheMenu) {
  startMenu();                            // the first start opens the list
  // The tag is set only on the live object and not in the scene file, so an empty tag afterwards
  // proves that the object was built anew.
  object("Level").get()->tag = "before";  // tells the old scene from the reloaded one
  tap(object(GetParam().object));
  EXPECT_EQ(store().getString("game_language"), GetParam().code);
  EXPECT_EQ(gameOf(world())->language, GetParam().code);
  EXPECT_EQ(engine_->sceneName(), "main");
  EXPECT_EQ(object("Level").tag(), "") << "the menu was loaded again";
  frame();
  EXPECT_EQ(part<Localization>("Loc").language(), GetParam().code) << "and starts in it";
  EXPECT_FALSE(object("Fon").activeSelf()) << "no list on the reloaded menu";
}

// The object name becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Objects, LanguageClickTest,
    ::testing::Values(LanguageClick{"English", "EN"}, LanguageClick{"Germany", "DE"},
                      LanguageClick{"Russia", "RU"}, LanguageClick{"France", "FR"},
                      LanguageClick{"China", "ZH"}, LanguageClick{"Japan", "JA"},
                      LanguageClick{"Spain", "ES"}),
    [](const auto& p) { return std::string(p.param.object); });

// The first start leaves the list open.
TEST_F(LangButtonsTest, EveryClickPlaysTheMenuSound) {
  startMenu();
  tap(object("Info"));
  tap(object("Language"));
  EXPECT_EQ(clicks(), 2);
  // The handler is called without a frame after it, so the count is still read from the old
  // scene's AudioSource. A reloaded menu has a new one that starts counting from zero.
  part<LangButtons>("Germany").onPointerClick({});
  EXPECT_EQ(clicks(), 3) << "before the menu is loaded again";
}

TEST_F(LangButtonsTest, TheLanguageButtonShowsTheBackgroundAndFlipsItsChildren) {
  store().setInt("IsFirst", 1);
  startMenu();
  // The mixed state tells a flip of each child apart from showing or hiding them all: after one
  // click Germany is hidden and the other six are shown, after two clicks it is the reverse.
  object("Germany").setActive(true);  // one child shown, six hidden
  part<LangButtons>("Language").onPointerClick({});
  EXPECT_TRUE(object("Fon").activeSelf());
  for (const char* name : kLanguageObjects)
    EXPECT_EQ(object(name).activeSelf(), std::string(name) != "Germany") << name;
  part<LangButtons>("Language").onPointerClick({});
  EXPECT_TRUE(object("Fon").activeSelf()) << "the background is shown on every click";
  for (const char* name : kLanguageObjects)
    EXPECT_EQ(object(name).activeSelf(), std::string(name) == "Germany") << name;
}

TEST_F(LangButtonsTest, AnyOtherNameOnlyPlaysTheClick) {
  store().setInt("IsFirst", 1);
  startMenu();
  // Read after the start, because Localization stores its starting language then.
  const std::string language = store().getString("game_language");
  object("Level").get()->tag = "before";
  part<LangButtons>("Info").onPointerClick({});
  // Gives a scene load, had the click asked for one, the chance to happen before the tag is
  // checked.
  frame();
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(object("Fon").activeSelf());
  for (const char* name : kLanguageObjects) EXPECT_FALSE(object(name).activeSelf()) << name;
  EXPECT_EQ(store().getString("game_language"), language);
  EXPECT_EQ(object("Level").tag(), "before") << "no scene load";
}

TEST_F(LangButtonsTest, HiddenPanelsTakeTheBackgroundAndTheLanguageButtonWithThem) {
  startMenu();
  ASSERT_TRUE(object("Fon").activeSelf());
  // The first start opened the background. Hiding "Buttons" closes it on the next frame, not at
  // once.
  object("Buttons").setActive(false);
  frame();
  EXPECT_FALSE(object("Fon").activeSelf());
  // "Buttons" is shown again so that the second check depends on "Level" alone.
  object("Buttons").setActive(true);
  object("Level").setActive(false);
  frame();
  EXPECT_FALSE(object("Language").activeSelf());
}

// Only "fon" is wired, to the object itself. The load must fail and name the other eleven fields
// in one message, in this order.
TEST_F(LangButtonsTest, EveryFieldMustBeWired) {
  std::string error;
  EXPECT_FALSE(engine_->loadSceneText(
      R"({"objects": [{"id": "a", "components": [{"class": "LangButtons", "fon": "#a"}]}]})", "bad",
      &error));
  EXPECT_NE(error.find("missing: buttons, level, language, S, F, G, J, C, R, E, sc"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace pz::test
