// The shipped main menu and the two stages still to come: they load, hold the parts the
// buttons rely on, and show every word through a translation key.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/parts/animator.h"
#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/render/picture_cache.h"
#include "platform/desktop_keys.h"
#include "game/core/keys.h"
#include "game/i18n/localized_text.h"
#include "game/menu/buttons.h"
#include "menu_fixture.h"

namespace pz::test {
namespace {

const char* const kScenes[] = {"main", "Stage3", "Stage4"};

class MenuScenes : public MenuTest {};

TEST_F(MenuScenes, LoadAndEveryButtonsPictureExists) {
  for (const char* scene : kScenes) {
    load(scene);
    for (Component* c : world().allComponents()) {
      auto* b = dynamic_cast<Buttons*>(c);
      if (!b) continue;
      for (const std::string* p : {&b->mus_on, &b->mus_off, &b->menu_on, &b->menu_off})
        if (!p->empty()) {
          EXPECT_TRUE(engine_->pictures()->exists(*p)) << scene << ": " << *p;
        }
    }
  }
}

TEST_F(MenuScenes, TheSettingsButtonFoldsTheSoundButtonFirstAndCarriesTheClick) {
  for (const char* scene : kScenes) {
    load(scene);
    ObjRef menu = object("Menu");
    ASSERT_TRUE(menu.component<AudioSource>()) << scene;
    const auto& children = menu.get()->children();
    ASSERT_FALSE(children.empty()) << scene;
    EXPECT_EQ(children.front().name(), "Music")
        << scene << ": the mute at start shows on the first child";
    for (ObjRef c : children)
      EXPECT_FALSE(c.activeSelf()) << scene << ": " << c.name() << " starts folded";
    const Buttons& b = part<Buttons>("Menu");
    EXPECT_FALSE(b.menu_on.empty() || b.menu_off.empty() || b.mus_off.empty()) << scene;
  }
}

TEST_F(MenuScenes, TheSevenLanguagesAreTheDirectChildrenOfTheLanguageButton) {
  load();
  std::vector<std::string> names;
  for (ObjRef c : object("Language").get()->children()) names.push_back(c.name());
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Germany", "Russia", "France", "China",
                                             "Japan", "Spain"}));
}

TEST_F(MenuScenes, TheComingStagesOfferTheWayHomeAndNothingElseToTap) {
  for (const char* scene : {"Stage3", "Stage4"}) {
    load(scene);
    EXPECT_TRUE(object("Home").visible()) << scene;
    for (Component* c : world().allComponents())
      EXPECT_EQ(dynamic_cast<Button*>(c), nullptr) << scene << ": no button that pretends to play";
  }
}

// That each key has its texts in every language is the shipped-scenes test's to check.
// The letters on the controls panel's key caps: the desktop's letter keys, written as capitals.
std::set<std::string> letterCaps() {
  std::set<std::string> caps;
  for (const DesktopKey& k : desktopKeys())
    if (k.name.size() == 1) caps.insert(std::string(1, char(std::toupper(k.name[0]))));
  return caps;
}

TEST_F(MenuScenes, EveryWordShownIsATranslatedKey) {
  std::set<std::string> keyCaps = letterCaps();
  keyCaps.insert({"Ctrl", "Shift"});
  for (const char* scene : kScenes) {
    load(scene);
    for (Component* c : world().allComponents()) {
      auto* label = dynamic_cast<Label*>(c);
      if (!label) continue;
      const std::string who = std::string(scene) + ": " + label->gameObject().name();
      if (auto* text = label->gameObject().component<LocalizedText>()) {
        // Texts in hidden panels have not started yet: their label still holds the key.
        const std::string key = text->started() ? text->key() : label->text;
        EXPECT_TRUE(key.size() > 1 && key[0] == '^')
            << who << " translates \"" << key << "\", not a key";
        continue;
      }
      const std::string& t = label->text;
      const bool number = !t.empty() && t.find_first_not_of("+-0123456789") == std::string::npos;
      EXPECT_TRUE(number || keyCaps.count(t)) << who << ": \"" << t << "\" is shown untranslated";
    }
  }
}

// Every key that moves the phone is on the panel, and space has a cap that says so.
TEST_F(MenuScenes, TheControlsPanelShowsEveryLetterKeyAndSpace) {
  load();
  std::set<std::string> shown;
  for (Component* c : world().allComponents())
    if (auto* label = dynamic_cast<Label*>(c)) shown.insert(label->text);
  for (const std::string& cap : letterCaps()) EXPECT_TRUE(shown.count(cap)) << cap << " has no cap";
  EXPECT_TRUE(shown.count("^KeySpace")) << "space has no cap of its own";
}

}  // namespace
}  // namespace pz::test
