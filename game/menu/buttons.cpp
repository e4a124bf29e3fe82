/*
 * Turns clicks on the menu's small buttons into actions picked by the object's name. The lasting
 * state is two "on"/"off" strings in the store, under keys::Music and keys::Menu: each toggle
 * reads its string, then changes picture and string together, and the sound toggle sets the volume
 * too. At scene start the "Menu" object brings picture and volume in line with a stored mute.
 */
#include "game/menu/buttons.h"

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/core/click.h"
#include "game/core/keys.h"

namespace pz {

namespace {
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";

void setVolume(World& world, float volume) {
  if (AudioSystem* audio = world.services().audio) audio->setVolume(volume);
}
}  // namespace

void Buttons::start() {
  if (gameObject().name() != "Menu") return;
  if (store().getString(keys::Music) == kOff) {
    // The first child is the sound button, folded away inside the settings.
    Object* self = gameObject().get();
    if (self && !self->children().empty())
      setPicture(self->children().front(), mus_off);
    else
      warn("has no sound button as its first child to show the mute on");
    setVolume(world(), 0);
  }
  // An "off" left over from an earlier visit is turned back here, so the first click takes the
  // else branch of toggleMenu and shows menu_off.
  if (store().getString(keys::Menu) == kOff) store().setString(keys::Menu, kOn);
}

void Buttons::onPointerDown(const PointerEvent&) {
  scaling_.press(gameObject(), kPressGrowth);
}

void Buttons::onPointerUp(const PointerEvent&) {
  scaling_.release(gameObject());
}

void Buttons::onPointerClick(const PointerEvent&) {
  playClick(world());
  const std::string name = gameObject().name();
  if (name == "Menu")
    toggleMenu();
  else if (name == "Music")
    toggleMusic();
  else if (name == "Home")
    world().services().loadScene(kMenuScene);
}

void Buttons::toggleMenu() {
  // Each child is flipped from its own state, so one that differs from its siblings goes on
  // differing. The loop walks a copy, so a change to the child list during setActive cannot break
  // it.
  if (Object* self = gameObject().get())
    for (ObjRef child : std::vector<ObjRef>(self->children())) child.setActive(!child.activeSelf());
  if (store().getString(keys::Menu) == kOff) {
    setPicture(gameObject(), menu_on);
    store().setString(keys::Menu, kOn);
  } else {
    setPicture(gameObject(), menu_off);
    store().setString(keys::Menu, kOff);
  }
}

void Buttons::toggleMusic() {
  // Just the exact text "off" counts as muted; with any other stored text the first click mutes.
  if (store().getString(keys::Music) == kOff) {
    setPicture(gameObject(), mus_on);
    store().setString(keys::Music, kOn);
    setVolume(world(), 1);
  } else {
    setPicture(gameObject(), mus_off);
    store().setString(keys::Music, kOff);
    setVolume(world(), 0);
  }
}

void Buttons::setPicture(ObjRef on, const std::string& picture) {
  if (auto* image = on.component<Image>())
    image->picture = picture;
  else
    warn("cannot show " + picture + ": " + on.name() + " has no image");
}

namespace {
const bool registered = [] {
  ClassBuilder<Buttons>("Buttons")
      .base<Component>()
      .field("mus_on", &Buttons::mus_on)
      .field("mus_off", &Buttons::mus_off)
      .field("menu_on", &Buttons::menu_on)
      .field("menu_off", &Buttons::menu_off)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
