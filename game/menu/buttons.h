#pragma once
// The small buttons found on every screen, one class for three jobs chosen by the name of
// the object it sits on:
//   "Menu"  the settings button: folds its children (the settings) open and shut; it also
//           carries the click sound every button plays, and at scene start it applies a
//           stored mute;
//   "Music" the sound button: mutes and unmutes the whole game (the master volume);
//   "Home"  goes back to the main menu.
// Each needs a picture that takes the pointer (an Image with raycast, or a Panel).
#include <string>

#include "engine/core/component.h"
#include "game/menu/press_scale.h"

namespace pz {

class Buttons : public Component {
  PZ_COMPONENT(Buttons)
 public:
  // On "Menu" only: mute when the player left the game muted; the menu starts "on".
  void start() override;
  // Grows the button a hair while it is held.
  void onPointerDown(const PointerEvent&) override;
  // Gives it back the exact scale it had before the press.
  void onPointerUp(const PointerEvent&) override;
  // Click sound, then the job of this object's name.
  void onPointerClick(const PointerEvent&) override;

  // Pictures (names of art): the sound button's, and the settings button's two states.
  std::string mus_on;
  std::string mus_off;
  std::string menu_on;   // folded
  std::string menu_off;  // unfolded

  // How much a held button grows.
  static constexpr float kPressGrowth = 1.01f;
  // The scene the home button goes back to.
  static constexpr const char* kMenuScene = "main";

 private:
  void toggleMenu();
  void toggleMusic();
  void setPicture(ObjRef on, const std::string& picture);
  PressScaling scaling_;
};

}  // namespace pz
