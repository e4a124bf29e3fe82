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

// A press or a release of the pointer, where it happened.
struct PointerEdge {
  bool down = false;
  Vec2 at;
};

class Input {
 public:
  // Where the fingers are now (the first one is the pointer); an empty list lifts all.
  // May be called several times between frames: every press and release is kept, in order.
  void setFingers(const std::vector<Vec2>& fingers);
  // Called once per frame by the engine after callbacks ran: ages the edge flags.
  void endFrame();

  bool pointerHeld() const { return !fingers_.empty(); }
  bool pointerPressedThisFrame() const { return pressed_; }
  bool pointerReleasedThisFrame() const { return released_; }
  // This frame's presses and releases in the order they came.
  const std::vector<PointerEdge>& pointerEdges() const { return edges_; }
  Vec2 pointerPosition() const { return pointer_; }
  int touchCount() const { return int(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Acceleration in g in the device's axes; (0, -1, 0) when the phone rests upright.
  Vec3 acceleration{0, -1, 0};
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
  std::vector<PointerEdge> edges_;
  std::set<std::string> keys_, keysDown_;
};

}  // namespace pz
