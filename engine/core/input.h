#pragma once
// Input state for one frame, fed by the window's events or by a play script.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/motion.h"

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
  // Where the fingers are this frame (the first one is the pointer); an empty list lifts all.
  // The platform calls this once a frame; stand-in fingers (below) follow after these.
  void setFingers(const std::vector<Vec2>& fingers);
  // Between frames, as the platform's events arrive: a press or a release is kept, in order,
  // even when both come before the next frame (a quick tap). setFingers still follows.
  void notePointer(const std::vector<Vec2>& fingers);
  // Called once per frame by the engine before the physics steps: a moving stand-in
  // gesture gives this frame's acceleration, and once none moves the device's returns.
  void beginFrame(float dt);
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
  // What the levels read: the device's reading, or the stand-in's while a gesture moves.
  Vec3 acceleration{0, -1, 0};
  // The accelerometer's own reading (a sensor, or a play script's `accel`).
  void setDeviceAcceleration(Vec3 a);
  // What `acceleration` will be once the next frame begins (a recorder writes it ahead).
  Vec3 nextAcceleration() const {
    if (motion.anyMoving()) return motion.reading();
    return standing_in_ ? device_ : acceleration;
  }
  // Gestures held by keys or the on-screen pad.
  MotionStandIn motion;
  // False when the device gives no motion readings at all (no sensor, or a browser that
  // refuses them): the game then plays without motion as if the player had chosen it.
  bool motionAvailable = true;

  // Stand-in fingers for one hand: they count as touches, after the real ones, but never
  // as the pointer, so they press nothing. A resting one stays where it is put until taken
  // away (gone from the touches at once); a pinch moves two apart or together.
  void restFinger(bool on, Vec2 at = {});
  bool fingerResting() const { return rest_; }
  // Two fingers around `centre` change their gap by `pixels` (out > 0, in < 0) over
  // `frames` frames; another pinch while one runs carries on from where it is.
  void standInPinch(Vec2 centre, float pixels, int frames);
  bool standInPinching() const { return pinch_placed_ || pinch_frames_ > 0; }
  // The desktop's second finger (Ctrl or Shift held, counted): while exactly one real
  // finger is down, another mirrors it about where it was when the mirror began, so a
  // drag is a pinch and a press is a two-finger touch.
  void holdMirrorFinger(bool down) { mirror_holds_ = std::max(0, mirror_holds_ + (down ? 1 : -1)); }
  static constexpr float kPinchStartGap = 60;  // px between the two fingers as a pinch out starts
  float horizontal = 0;  // axis "Horizontal"
  float vertical = 0;    // axis "Vertical"
  float axis(const std::string& name) const;

  void setKey(const std::string& key, bool down);
  bool key(const std::string& k) const { return keys_.count(k) > 0; }
  bool keyDown(const std::string& k) const { return keysDown_.count(k) > 0; }  // this frame

  bool cursorVisible = true;

 private:
  std::vector<Vec2> standIns(const std::vector<Vec2>& real);
  std::vector<Vec2> fingers_, all_;  // the real ones; real and stand-ins as last touched
  std::vector<Touch> touches_;
  Vec3 device_{0, -1, 0};
  bool standing_in_ = false;
  bool rest_ = false;
  Vec2 rest_at_;
  Vec2 pinch_centre_;
  float pinch_gap_ = 0, pinch_target_ = 0;
  int pinch_frames_ = 0;  // frames still to move; once placed and still, the fingers lift
  bool pinch_placed_ = false;
  int mirror_holds_ = 0;
  bool mirroring_ = false;
  Vec2 mirror_anchor_;
  Vec2 pointer_;
  bool pressed_ = false, released_ = false;
  std::vector<PointerEdge> edges_;
  std::set<std::string> keys_, keysDown_;
};

}  // namespace pz
