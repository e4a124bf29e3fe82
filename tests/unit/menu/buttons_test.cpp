// The settings, sound and home buttons on the shipped scenes.
#include "game/menu/buttons.h"

#include "engine/audio/audio_system.h"
#include "engine/core/parts/animator.h"
#include "engine/core/parts/visuals.h"
#include "game/core/keys.h"
#include "menu_fixture.h"

namespace pz::test {
namespace {

// Drives the buttons by taps and raw pointer events, then reads the outcome from the object's
// scale and picture, the engine's volume, the current scene and the stored settings. The store
// outlives both a scene load and a restart, which is how a mute carries over, so tests that begin
// from a saved setting write it before loading. The sound button is hidden while the settings are
// folded, so tests tap the menu before they tap it.
class ButtonsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    store().setInt(keys::IsFirst, 1);  // no first-run language list over the buttons
  }
  float volume() { return engine_->audio().volume(); }
  std::string picture(const std::string& name) { return part<Image>(name).picture; }
};

TEST_F(ButtonsTest, ManyTapsLeaveEveryButtonAtExactlyItsOwnScale) {
  load();
  object("Menu").setScale({1.25f, 1.25f, 1});
  Buttons& menu = part<Buttons>("Menu");
  // Press and release are sent by hand here so the scale can be read while the button is held.
  menu.onPointerDown({});
  EXPECT_NEAR(object("Menu").scale().x, 1.25f * Buttons::kPressGrowth, 1e-6)
      << "held: a little bigger";
  menu.onPointerUp({});
  for (int i = 0; i < 200; ++i) tap("Menu");
  // Compared exactly, unlike the held scale, because a tiny rounding error left by each tap would
  // add up over 200 of them.
  EXPECT_EQ(object("Menu").scale().x, 1.25f);
  EXPECT_EQ(object("Menu").scale().y, 1.25f);
  for (int i = 0; i < 50; ++i) tap("Music");  // 200 taps left the menu open
  EXPECT_EQ(object("Music").scale().x, 1.f);
}

TEST_F(ButtonsTest, APressWhoseReleaseNeverCameDoesNotShrinkOrGrowTheButton) {
  load();
  Buttons& menu = part<Buttons>("Menu");
  menu.onPointerDown({});
  // If this second press took the already grown scale as the resting one, the single release would
  // leave the button too big.
  menu.onPointerDown({});  // the release was lost (the object was hidden meanwhile)
  menu.onPointerUp({});
  EXPECT_EQ(object("Menu").scale().x, 1.f);
}

TEST_F(ButtonsTest, TheSettingsStartFoldedAndTwoTapsRestoreThem) {
  load();
  const char* children[] = {"Music", "InfoButton", "Tray"};
  for (const char* c : children) EXPECT_FALSE(object(c).activeSelf()) << c;
  EXPECT_EQ(picture("Menu"), "gear");
  tap("Menu");
  for (const char* c : children) EXPECT_TRUE(object(c).activeSelf()) << c;
  EXPECT_EQ(picture("Menu"), "gear_open");
  // The stored words run opposite to what one might expect: "off" while the settings are open,
  // "on" once they are folded.
  EXPECT_EQ(store().getString(keys::Menu), "off");
  tap("Menu");
  for (const char* c : children) EXPECT_FALSE(object(c).activeSelf()) << c;
  EXPECT_EQ(picture("Menu"), "gear");
  EXPECT_EQ(store().getString(keys::Menu), "on");
  EXPECT_EQ(part<AudioSource>("Menu").plays, 2) << "the menu's own click";
}

TEST_F(ButtonsTest, ASettingsMenuLeftOpenStartsOnAgain) {
  // "off" is what an open menu leaves behind. Loading must fold the settings and also put the
  // stored value back to "on".
  store().setString(keys::Menu, "off");
  load("Stage3");
  EXPECT_EQ(store().getString(keys::Menu), "on");
  EXPECT_FALSE(object("Music").activeSelf());
}

TEST_F(ButtonsTest, MutingSilencesTheGameAndSurvivesARestart) {
  load();
  EXPECT_EQ(volume(), 1.f);
  tap("Menu");
  tap("Music");
  EXPECT_EQ(store().getString(keys::Music), "off");
  EXPECT_EQ(volume(), 0.f);
  EXPECT_EQ(picture("Music"), "sound_off");
  restart();
  EXPECT_EQ(volume(), 1.f) << "a new run starts loud";
  load();
  EXPECT_EQ(volume(), 0.f) << "until the menu reads the stored mute";
  EXPECT_EQ(picture("Music"), "sound_off");
  // The load folded the settings again, so the menu has to be opened once more to reach the sound
  // button.
  tap("Menu");
  tap("Music");
  EXPECT_EQ(store().getString(keys::Music), "on");
  EXPECT_EQ(volume(), 1.f);
  EXPECT_EQ(picture("Music"), "sound_on");
}

TEST_F(ButtonsTest, AnyStoredTextButOffMeansSoundOn) {
  // The match is exact and case-sensitive: only lowercase "off" mutes.
  store().setString(keys::Music, "OFF");
  load();
  EXPECT_EQ(volume(), 1.f);
  EXPECT_EQ(picture("Music"), "sound_on");
}

TEST_F(ButtonsTest, TheMuteHoldsAcrossSceneLoads) {
  load();
  tap("Menu");
  tap("Music");
  load("Stage4");
  EXPECT_EQ(volume(), 0.f);
  EXPECT_EQ(picture("Music"), "sound_off");
}

TEST_F(ButtonsTest, HomeClicksAndGoesBackToTheMenu) {
  load("Stage3");
  tap("Home");
  EXPECT_EQ(engine_->sceneName(), "main");
}

TEST_F(ButtonsTest, OnAnObjectOfAnotherNameItOnlyClicks) {
  load();
  ObjRef other = object("Tray");
  // The tray starts hidden with the folded settings, so it is switched on before it gets the
  // component.
  other.setActive(true);
  auto* b = world().addComponent<Buttons>(other);
  ASSERT_NE(b, nullptr);
  frame();
  // Counted just before the click, so that only the sound of this click is measured. It plays on
  // the menu's audio source, not on the tray.
  const int clicks = part<AudioSource>("Menu").plays;
  b->onPointerClick({});
  EXPECT_EQ(part<AudioSource>("Menu").plays, clicks + 1);
  EXPECT_EQ(store().getString(keys::Music), "");
  EXPECT_EQ(store().getString(keys::Menu), "");
  frame();
  EXPECT_EQ(engine_->sceneName(), "main");
}

}  // namespace
}  // namespace pz::test
