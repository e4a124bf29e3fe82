// Input commands: fingers, tilt, axes and desktop keys, through the engine's input and
// hit-testing as a player's would go.
#include <cmath>

#include "app/play/file_run.h"
#include "app/play/script_words.h"
#include "platform/desktop_keys.h"

namespace pz::play {

Vec2 FileRun::screenOf(ObjRef obj) {
  // Taken once, at the object's position: a finger placed here does not follow the object if it
  // moves later.
  return engine().view().toScreen(world().worldPosition(obj));
}

Vec2 FileRun::placeOf(const Place& p) {
  if (auto* sp = std::get_if<ScreenPoint>(&p)) return {float(sp->x), float(sp->y)};
  return screenOf(resolveObject(std::get<Target>(p)));
}

void FileRun::moveFinger(Vec2 to, int n) {
  if (fingers_.empty()) throw Failure{"move needs a held pointer (press first)"};
  Vec2 from = fingers_[0];
  // Each step is measured from the start point, so rounding does not add up and the last step has
  // f = 1. From x = 100 to 200 in 4 frames gives 125, 150, 175, 200.
  for (int i = 1; i <= n; ++i) {
    float f = float(i) / float(n);
    fingers_[0] = from + (to - from) * f;
    frame();
  }
}

// Every finger lifts in one frame.
void FileRun::lift() {
  fingers_.clear();
  frame();
}

void FileRun::tap(const Command& c) {
  // Takes two frames, one with the finger down and one with it lifted.
  fingers_ = {screenOf(resolveObject(c.as<ObjectArgs>().object))};
  frame();
  lift();
}

void FileRun::quickTap(const Command& c) {
  // Both edges land before the next frame, as a fast tap or a quick click does.
  Vec2 p = screenOf(resolveObject(c.as<ObjectArgs>().object));
  // The press goes straight to the input without a frame of its own; the frame in lift() is the
  // only one run.
  engine().input().notePointer({p});
  lift();
}

void FileRun::press(const Command& c) {
  // The finger stays down after this command, which is what a following move relies on.
  fingers_ = {placeOf(c.as<PressArgs>().at)};
  frame();
}

void FileRun::move(const Command& c) {
  const auto& m = c.as<MoveArgs>();
  moveFinger(placeOf(m.to), m.frames);
}

void FileRun::release(const Command&) {
  lift();
}

void FileRun::drag(const Command& c) {
  const auto& d = c.as<DragArgs>();
  fingers_ = {screenOf(resolveObject(d.from))};
  // The goal is fixed before the press frame, so an object that reacts to the press cannot shift
  // it.
  Vec2 to = placeOf(d.to);
  frame();
  moveFinger(to, d.frames);
  lift();
}

void FileRun::touches(const Command& c) {
  const auto& t = c.as<TouchesArgs>();
  fingers_.clear();
  // Fingers stand 80 apart in a row: three of them are at x = 200, 280 and 360.
  for (int i = 0; i < t.fingers; ++i) fingers_.push_back({200.f + 80.f * float(i), 900.f});
  frames(t.frames);
  lift();
}

void FileRun::pinch(const Command& c) {
  const auto& p = c.as<PinchArgs>();
  Vec2 centre = screenOf(resolveObject(p.object));
  // The gap never goes below 60: 100 pixels out runs from 60 to 160, and in runs from 160 to 60.
  float start = p.direction == PinchDirection::Out ? 60.f : 60.f + float(p.pixels);
  float end = p.direction == PinchDirection::Out ? 60.f + float(p.pixels) : 60.f;
  auto place = [&](float d) {
    fingers_ = {{centre.x - d / 2, centre.y}, {centre.x + d / 2, centre.y}};
  };
  place(start);
  frame();
  for (int i = 1; i <= p.frames; ++i) {
    place(start + (end - start) * float(i) / float(p.frames));
    frame();
  }
  lift();
}

void FileRun::swipe(const Command& c) {
  const auto& s = c.as<SwipeArgs>();
  float dir = s.direction == SwipeDirection::Left ? -1.f : 1.f;
  // The path is centred on x = 360: a left swipe runs from 510 to 210, a right one from 210 to
  // 510.
  Vec2 from{360.f - dir * 150.f, 640.f};
  fingers_ = {from};
  frame();
  moveFinger({from.x + dir * 300.f, from.y}, s.frames);
  lift();
}

void FileRun::accel(const Command& c) {
  const auto& a = c.as<AccelArgs>();
  // Runs no frame itself, so the game meets the new reading in the next command that does.
  engine().input().setDeviceAcceleration({float(a.x), float(a.y), float(a.z)});
}

void FileRun::axis(const Command& c) {
  const auto& a = c.as<AxisArgs>();
  (a.axis == InputAxis::Horizontal ? engine().input().horizontal : engine().input().vertical) =
      float(a.value);
}

void FileRun::pressKey(const Command& c) {
  // The same table the window's keyboard goes through.
  const auto& k = c.as<PressKeyArgs>();
  const DesktopKey* key = desktopKeyNamed(toWord(k.key));
  if (!key) throw ScriptError{"the desktop has no key " + std::string(toWord(k.key))};
  // Down only presses and leaves the key held, Up only releases, and Frames presses, runs its
  // frames and then releases.
  if (k.hold != KeyHold::Up) pressDesktopKey(engine().input(), *key, true);
  if (k.hold == KeyHold::Frames) frames(k.frames);
  if (k.hold != KeyHold::Down) pressDesktopKey(engine().input(), *key, false);
}

}  // namespace pz::play
