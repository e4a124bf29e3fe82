#pragma once
// The window's events as a phone's input: the mouse is a finger, a held Ctrl or Shift adds
// a second finger mirrored about the press point (pinches), W A S D tilt the phone, Q shakes
// it, E jolts it toward the player, the arrows drive the input axes and space is the space
// key. Touches are fingers as they are. Shared by the desktop's loop and the web's.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace pz {

class Engine;

class PhoneInput {
 public:
  explicit PhoneInput(Engine& engine);
  ~PhoneInput();
  PhoneInput(const PhoneInput&) = delete;
  PhoneInput& operator=(const PhoneInput&) = delete;

  // One event; false when it asks the game to end.
  bool handle(const SDL_Event& e);
  // After the frame's events: hands fingers, acceleration, axes and cursor to the engine.
  void feed();

  // The latest accelerometer reading (g, the game's axes) from outside SDL, such as the web
  // page's device-motion events; it takes the place of the keys while set.
  std::optional<Vec3> motion;

 private:
  std::vector<Vec2> fingers(bool mirror) const;
  Vec3 acceleration(const Uint8* keys);

  Engine& engine_;
  bool mouse_down_ = false;
  Vec2 mouse_, press_at_;
  std::vector<std::pair<SDL_FingerID, Vec2>> touches_;
  SDL_Sensor* accel_ = nullptr;
  uint64_t frame_ = 0;
};

}  // namespace pz
