/*
 * Runs the language list and the first-run bonus. On a click the object's name is first looked up
 * as a language, which sets the code and reloads the menu scene; the name "Language" instead flips
 * the object's children. start settles the first-run question through the stored IsFirst flag,
 * shared by every object that carries this component. update only ever hides things, so whatever
 * shows the background or the language button again has to do so itself.
 */
#include "game/menu/lang_buttons.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/keys.h"
#include "game/i18n/localization.h"

namespace pz {

std::string languageOfObject(const std::string& objectName) {
  static constexpr std::pair<const char*, const char*> kObjects[] = {
      {"English", "EN"}, {"Germany", "DE"}, {"Russia", "RU"}, {"France", "FR"},
      {"China", "ZH"},   {"Japan", "JA"},   {"Spain", "ES"},
  };
  for (const auto& [name, code] : kObjects)
    if (objectName == name) return code;
  return "";
}

void LangButtons::start() {
  // The cached balance is loaded from the store before the bonus is added to both, so they agree
  // whether or not the menu controller has started yet: a stored 0 ends as 20 in each.
  sc->score = store().getInt(keys::Score);
  IsFirst = store().getInt(keys::IsFirst);
  if (IsFirst != 0) {
    log().info("welcome again!");
    return;
  }
  sc->score += kFirstRunBonus;
  store().setInt(keys::Score, store().getInt(keys::Score) + kFirstRunBonus);
  log().info("first run");
  // Since many objects carry this component, the flag is what keeps the bonus to one: an instance
  // that starts later reads 1 and leaves early.
  store().setInt(keys::IsFirst, 1);
  fon.setActive(true);
  for (const ObjRef& o : {S, F, G, J, C, R, E}) o.setActive(true);
}

void LangButtons::update() {
  if (!buttons.activeSelf()) fon.setActive(false);
  if (!level.activeSelf()) language.setActive(false);
}

void LangButtons::onPointerDown(const PointerEvent&) {
  // Remember the scale from before the press only once, so a press whose release never
  // arrived (the object was hidden meanwhile) cannot make the object creep.
  if (!pressed_) rest_scale_ = gameObject().scale();
  pressed_ = true;
  Vec3 s = rest_scale_;
  // The factor is applied to the remembered scale, not the current one: from 1, a repeated press
  // without a release gives 1.01 again and not 1.0201.
  gameObject().setScale({s.x * 1.01f, s.y * 1.01f, s.z * 1.01f});
}

void LangButtons::onPointerUp(const PointerEvent&) {
  // A release with no press before it must leave the object alone; otherwise it would be given the
  // initial rest_scale_ of 1, 1, 1 whatever its real scale is.
  if (!pressed_) return;
  pressed_ = false;
  gameObject().setScale(rest_scale_);
}

void LangButtons::onPointerClick(const PointerEvent&) {
  playClick(world());
  const std::string name = gameObject().name();
  // The match is exact and case-sensitive, so "Language" yields an empty code and falls through to
  // the branch that flips the list.
  if (std::string code = languageOfObject(name); !code.empty()) {
    if (Localization* loc = Localization::of(world()))
      loc->setLanguage(code);
    else
      warn("no Localization in this scene to set " + code + " with");
    world().services().loadScene(menuScene);
  } else if (name == "Language") {
    // This runs when the list closes as well as when it opens; after a close, update hides the
    // background again if buttons is inactive.
    fon.setActive(true);
    if (Object* self = gameObject().get())
      for (ObjRef child : std::vector<ObjRef>(self->children()))
        child.setActive(!child.activeSelf());
  }
}

bool LangButtons::closeList() {
  if (!buttons.activeSelf()) return false;
  playClick(world());
  // The seven are switched off outright rather than flipped, so one that is already hidden cannot
  // come back.
  for (const ObjRef& o : {S, F, G, J, C, R, E}) o.setActive(false);
  return true;
}

namespace {
const bool registered = [] {
  ClassBuilder<LangButtons>("LangButtons")
      .base<Component>()
      .field("fon", &LangButtons::fon)
      .field("buttons", &LangButtons::buttons)
      .field("level", &LangButtons::level)
      .field("language", &LangButtons::language)
      .field("S", &LangButtons::S)
      .field("F", &LangButtons::F)
      .field("G", &LangButtons::G)
      .field("J", &LangButtons::J)
      .field("C", &LangButtons::C)
      .field("R", &LangButtons::R)
      .field("E", &LangButtons::E)
      .field("IsFirst", &LangButtons::IsFirst)
      .field("sc", &LangButtons::sc)
      .field("menuScene", &LangButtons::menuScene)
      .check([](LangButtons& b) -> std::string {
        std::string missing;
        const std::pair<const char*, const ObjRef*> wires[] = {
            {"fon", &b.fon},     {"buttons", &b.buttons},
            {"level", &b.level}, {"language", &b.language},
            {"S", &b.S},         {"F", &b.F},
            {"G", &b.G},         {"J", &b.J},
            {"C", &b.C},         {"R", &b.R},
            {"E", &b.E}};
        for (const auto& [field, ref] : wires)
          if (!*ref) missing += std::string(missing.empty() ? "" : ", ") + field;
        // sc and menuScene are not ObjRefs, so they cannot go in the table above and are tested on
        // their own.
        if (!b.sc) missing += std::string(missing.empty() ? "" : ", ") + "sc";
        if (b.menuScene.empty()) missing += std::string(missing.empty() ? "" : ", ") + "menuScene";
        return missing.empty() ? "" : "LangButtons needs every field wired; missing: " + missing;
      })
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
