#pragma once
// Input state for one frame, fed by the window's events or by a play script.
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pz {

struct Touch {
  int id = 0;
  Vec2 position;  // logical pixels, origin top left
  Vec2 delta;     // movement since last frame
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
 public:
  // Where the fingers are this frame (the first one is the pointer); an empty list lifts all.
  void setFingers(const std::vector<Vec2>& fingers);
  // Called once per frame by the engine after callbacks ran: ages the edge flags.
  void endFrame();

  bool pointerHeld() const { return !fingers_.empty(); }
  bool pointerPressedThisFrame() const { return pressed_; }
  bool pointerReleasedThisFrame() const { return released_; }
  Vec2 pointerPosition() const { return pointer_; }
  int touchCount() const { return int(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Acceleration in g in the device's axes; (0, -1, 0) when the phone rests upright.
  Vec3 acceleration{0, -1, 0};
  // False where no motion readings come (no sensor, or the player refused them): the levels
  // that tilt, shake or jolt then need the motion-free controls.
  bool motionAvailable = true;
  float horizontal = 0;  // axis "Horizontal"
  float vertical = 0;    // axis "Vertical"
  float axis(const std::string& name) const;

  void setKey(const std::string& key, bool down);
  bool key(const std::string& k) const { return keys_.count(k) > 0; }
  bool keyDown(const std::string& k) const { return keysDown_.count(k) > 0; }  // this frame

  bool cursorVisible = true;

 private:
  std::vector<Vec2> fingers_;
  std::vector<Touch> touches_;
  Vec2 pointer_;
  bool pressed_ = false, released_ = false;
  std::set<std::string> keys_, keysDown_;
};

}  // namespace pz
