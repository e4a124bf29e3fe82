#pragma once
// "Play without motion": for a player who cannot or will not move the phone, or has one
// hand free. With the setting on, a level that reads motion shows a row of pad keys that
// move the phone for them (Input::motion, the path the desktop keys take too), and a level
// that reads two fingers shows zoom keys (a pinch) or a second-finger toggle. The levels
// read the result as they read a real phone; the pad gives no answer away, since a motion
// level always shows every motion.
//
// Who turns it on: the player, with the toggle in the settings (stored under
// keys::NoMotion); or the platform, which sets Input::motionAvailable to false when the
// device gives no motion readings (a browser that refuses them), for as long as that lasts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace pz {

class Store;
class Input;

// Whether the pad is offered now.
bool playsWithoutMotion(const Store& store, const Input& in);
// The player's own choice, kept in the store.
bool motionFreeChosen(const Store& store);
void chooseMotionFree(Store& store, bool on);

// What a pad key does, by the name scenes give it.
enum class PadJob {
  TiltLeft, TiltRight, TiltForward, TiltBack, TurnOver, Shake, Jolt, FlickLeft, FlickRight,
  ZoomIn, ZoomOut, SecondFinger,
};
// Which kind of level shows the key.
enum class PadNeed { Motion, Pinch, TwoFingers };
std::optional<PadJob> padJobNamed(std::string_view name);
PadNeed needOf(PadJob job);

// On the pad's object: shows it on the levels that need it and lays its keys out in a row,
// centred, the keys the shown level needs and no others. Hides with the level's hint panel
// (drawn under the pad), and lets go of everything it held whenever it hides.
class MotionPad : public Component {
  PZ_COMPONENT(MotionPad)
 public:
  void start() override;
  void update() override;
  // Leaving the scene (home, the next stage) lets go too.
  void onDestroy() override;

  float pitch = 0.58f;  // world units between key centres

 private:
  struct Reader {
    ObjRef object;
    PadNeed need;
  };
  void release();
  std::vector<Reader> readers_;
  std::vector<ObjRef> hints_;  // every level's hint and newcomer panels
  bool shown_ = false;
};

// One key of the pad, a child of the pad's object. Lit while what it does moves.
class PadKey : public Component {
  PZ_COMPONENT(PadKey)
 public:
  void update() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  PadJob padJob() const;

  std::string job;  // tiltLeft, ..., flickRight, zoomIn, zoomOut, secondFinger
  std::string color = "#ffffff";
  std::string lit = "#8fd3c9";

  static constexpr float kZoomPixels = 40;  // one tap spreads the fingers this far
  static constexpr int kZoomFrames = 8;

 private:
  bool lit_now() const;
  mutable PadJob job_ = PadJob::Shake;
  mutable bool parsed_ = false;
  bool lifted_on_press_ = false;
};

// The settings toggle: lit when the pad is offered; a tap flips the player's choice.
class MotionFreeToggle : public Component {
  PZ_COMPONENT(MotionFreeToggle)
 public:
  void update() override;
  void onPointerClick(const PointerEvent&) override;

  std::string color = "#ffffff";
  std::string lit = "#8fd3c9";
};

}  // namespace pz
