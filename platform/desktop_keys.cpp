/*
 * Maps desktop keys to the phone's gestures, axes, named keys and second finger. The two lookups
 * find an entry by name or scancode, and pressDesktopKey applies its press or release to the input
 * state.
 */
#include "platform/desktop_keys.h"

namespace pz {

const std::vector<DesktopKey>& desktopKeys() {
  using D = DesktopKey::Does;
  // Built once and never changed, so the entry pointers returned by the lookups stay valid until
  // the program ends.
  static const std::vector<DesktopKey> keys = {
      {"w", SDL_SCANCODE_W, D::Gesture, Gesture::TiltForward},
      {"a", SDL_SCANCODE_A, D::Gesture, Gesture::TiltLeft},
      {"s", SDL_SCANCODE_S, D::Gesture, Gesture::TiltBack},
      {"d", SDL_SCANCODE_D, D::Gesture, Gesture::TiltRight},
      {"r", SDL_SCANCODE_R, D::Gesture, Gesture::TurnOver},
      {"q", SDL_SCANCODE_Q, D::Gesture, Gesture::Shake},
      {"e", SDL_SCANCODE_E, D::Gesture, Gesture::Jolt},
      {"z", SDL_SCANCODE_Z, D::Gesture, Gesture::FlickLeft},
      {"x", SDL_SCANCODE_X, D::Gesture, Gesture::FlickRight},
      {"left", SDL_SCANCODE_LEFT, D::Axis, {}, "", false, -1},
      {"right", SDL_SCANCODE_RIGHT, D::Axis, {}, "", false, 1},
      {"up", SDL_SCANCODE_UP, D::Axis, {}, "", true, 1},
      {"down", SDL_SCANCODE_DOWN, D::Axis, {}, "", true, -1},
      {"space", SDL_SCANCODE_SPACE, D::Key, {}, "space"},
      {"escape", SDL_SCANCODE_ESCAPE, D::Key, {}, "escape"},  // the phone's Back
      {"ctrl", SDL_SCANCODE_LCTRL, D::SecondFinger},
      {"shift", SDL_SCANCODE_LSHIFT, D::SecondFinger},
      {"right-ctrl", SDL_SCANCODE_RCTRL, D::SecondFinger},
      {"right-shift", SDL_SCANCODE_RSHIFT, D::SecondFinger},
  };
  return keys;
}

// Gives null for a name outside the table, so callers must test the result.
const DesktopKey* desktopKeyNamed(std::string_view name) {
  for (const DesktopKey& k : desktopKeys())
    if (k.name == name) return &k;
  return nullptr;
}

const DesktopKey* desktopKeyAt(SDL_Scancode code) {
  for (const DesktopKey& k : desktopKeys())
    if (k.code == code) return &k;
  return nullptr;
}

// Needs one release for each press and no repeated presses, because the axis case adds up. Left
// then right held gives -1 + 1 = 0, and letting go of left gives 0 + 1 = 1, so right takes over.
void pressDesktopKey(Input& in, const DesktopKey& k, bool down) {
  switch (k.does) {
    case DesktopKey::Does::Key:
      in.setKey(std::string(k.key), down);
      break;
    case DesktopKey::Does::Gesture:
      in.motion.hold(k.gesture, down);
      break;
    case DesktopKey::Does::SecondFinger:
      // Four keys share this one state, without counting how many of them are held.
      in.holdMirrorFinger(down);
      break;
    case DesktopKey::Does::Axis:
      (k.vertical ? in.vertical : in.horizontal) += down ? k.sign : -k.sign;
      break;
  }
}

}  // namespace pz
