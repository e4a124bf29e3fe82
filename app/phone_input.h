#pragma once
// The window's events as a phone's input: the mouse is a finger, touches are fingers as they
// are, and the keys of platform/desktop_keys.cpp add a mirrored second finger, move the phone,
// drive the input axes and press space. Shared by the desktop's loop and the web's.
#include <SDL.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace pz {

class Engine;
struct DesktopKey;

class PhoneInput {
 public:
  explicit PhoneInput(Engine& engine);
  ~PhoneInput();
  PhoneInput(const PhoneInput&) = delete;
  PhoneInput& operator=(const PhoneInput&) = delete;

  // One event; false when it asks the game to end.
  bool handle(const SDL_Event& e);
  // After the frame's events: hands fingers, the device's reading and cursor to the engine.
  void feed();

  // The latest accelerometer reading (g, the game's axes) from outside SDL, such as the web
  // page's device-motion events; it takes the place of SDL's sensor while set.
  std::optional<Vec3> motion;

 private:
  std::vector<Vec2> fingers() const;
  bool apply(const SDL_Event& e);

  Engine& engine_;
  bool mouse_down_ = false;
  Vec2 mouse_;
  std::vector<std::pair<SDL_FingerID, Vec2>> touches_;
  SDL_Sensor* accel_ = nullptr;
  std::set<const DesktopKey*> keys_down_;
};

}  // namespace pz
