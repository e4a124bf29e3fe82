#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/record/recorder.h"
#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"
#include "platform/desktop_keys.h"

namespace pz {

namespace {

// The desktop stands in for the phone: the mouse is a finger, and the keys of
// platform/desktop_keys.cpp add a mirrored second finger (Ctrl, Shift), move the phone,
// drive the input axes and press space.
struct VirtualPhone {
  bool mouseDown = false;
  Vec2 mouse;
  std::vector<std::pair<SDL_FingerID, Vec2>> touches;
  SDL_Sensor* accel = nullptr;
  uint64_t frame = 0;
  std::set<const DesktopKey*> keysDown;

  std::vector<Vec2> fingers() const {
    std::vector<Vec2> out;
    for (auto& t : touches) out.push_back(t.second);
    if (out.empty() && mouseDown) out.push_back(mouse);
    return out;
  }

  // A real accelerometer, when the machine has one; the keys move the phone on top of it.
  void readSensor(Input& in) const {
    float d[3] = {0, 0, 0};
    if (accel && SDL_SensorGetData(accel, d, 3) == 0)
      in.setDeviceAcceleration({-d[0] / 9.80665f, -d[1] / 9.80665f, -d[2] / 9.80665f});
  }
};

Vec2 toLogical(SDL_Renderer* r, float wx, float wy) {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(r, int(wx), int(wy), &lx, &ly);
  return {lx, ly};
}

}  // namespace

int runDesktop(Engine& engine, const DesktopOptions& options) {
  RenderTarget* target = engine.renderTarget();
  if (!target) {
    log().error("nothing to draw the game in");
    return 1;
  }
  const bool window = target->window() != nullptr;
  Recorder* rec = options.recorder;
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  VirtualPhone phone;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) phone.accel = SDL_SensorOpen(i);
  SDL_Renderer* r = target->renderer();
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  for (int n = 0; running && (options.frames == 0 || n < options.frames); ++n) {
    if (options.beforeEvents) options.beforeEvents(n);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          engine.redrawNext();  // uncovered, resized or shown again: the old picture may be gone
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          engine.onBackground();  // the OS may end us without another word
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            phone.mouseDown = true;
            phone.mouse = {float(e.button.x), float(e.button.y)};
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) phone.mouseDown = false;
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) phone.mouse = {float(e.motion.x), float(e.motion.y)};
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
          int w = kLogicalWidth, h = kLogicalHeight;
          if (window) SDL_GetWindowSize(target->window(), &w, &h);
          Vec2 p = window ? toLogical(r, e.tfinger.x * float(w), e.tfinger.y * float(h))
                          : Vec2{e.tfinger.x * float(w), e.tfinger.y * float(h)};
          auto it = std::find_if(phone.touches.begin(), phone.touches.end(),
                                 [&](auto& t) { return t.first == e.tfinger.fingerId; });
          if (it == phone.touches.end()) phone.touches.push_back({e.tfinger.fingerId, p});
          else it->second = p;
          break;
        }
        case SDL_FINGERUP:
          std::erase_if(phone.touches, [&](auto& t) { return t.first == e.tfinger.fingerId; });
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) running = false;
          if (e.key.keysym.scancode == SDL_SCANCODE_F9 && !e.key.repeat && rec) rec->checkpoint(engine);
          if (const DesktopKey* k = desktopKeyAt(e.key.keysym.scancode); k && phone.keysDown.insert(k).second)
            pressDesktopKey(engine.input(), *k, true);
          break;
        case SDL_KEYUP:
          // Only keys that went down here come up: one held since before the window opened
          // would otherwise leave its axis pushed the other way.
          if (const DesktopKey* k = desktopKeyAt(e.key.keysym.scancode); k && phone.keysDown.erase(k))
            pressDesktopKey(engine.input(), *k, false);
          break;
        default:
          break;
      }
    }
    Input& in = engine.input();
    in.setFingers(phone.fingers());
    phone.readSensor(in);
    SDL_ShowCursor(in.cursorVisible ? SDL_ENABLE : SDL_DISABLE);

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    // A recording runs at the replay's steady pace, so the replay sees the same frames.
    if (rec) rec->beforeFrame(engine);
    engine.frame(rec ? Recorder::kFrame : std::clamp(dt, 0.001f, 0.1f));
    if (rec) rec->afterFrame(engine);
    ++phone.frame;
    if (!window) continue;
    // Without vsync, keep to about 60 frames a second.
    Uint64 spent = SDL_GetPerformanceCounter() - now;
    double ms = 1000.0 * double(spent) / double(SDL_GetPerformanceFrequency());
    if (ms < 16.0) SDL_Delay(Uint32(16.0 - ms));
  }
  if (phone.accel) SDL_SensorClose(phone.accel);
  log().info("drew " + std::to_string(engine.framesDrawn()) + " of " + std::to_string(phone.frame) + " frames");
  if (rec) rec->finish(engine);
  engine.quit();
  return 0;
}

}  // namespace pz
