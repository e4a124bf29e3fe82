#pragma once
// The desktop's keyboard standing in for the phone, in one table: the window loop and the
// play scripts' `press-key` both go through it, so a script presses exactly what a player
// presses. Motion keys hold gestures of Input::motion, the same path the on-screen pad uses.
#include <SDL_scancode.h>

#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace pz {

struct DesktopKey {
  enum class Does { Key, Gesture, Axis, SecondFinger };
  std::string_view name;  // as play scripts and the README write it: "space", "w", "left"
  SDL_Scancode code;
  Does does;
  Gesture gesture = Gesture::TiltLeft;  // Does::Gesture
  std::string_view key = "";            // Does::Key: the name the game asks Input for
  bool vertical = false;                // Does::Axis: which axis, and which way
  float sign = 0;
};

const std::vector<DesktopKey>& desktopKeys();
const DesktopKey* desktopKeyNamed(std::string_view name);
const DesktopKey* desktopKeyAt(SDL_Scancode code);
// The key goes down or up (a held key's repeats are not presses).
void pressDesktopKey(Input& in, const DesktopKey& k, bool down);

}  // namespace pz
