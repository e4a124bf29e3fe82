#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/record/recorder.h"
#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"

namespace pz {

namespace {

// The desktop stands in for the phone: the mouse is a finger, a held Ctrl or Shift adds a
// second finger mirrored about the press point (pinches), W A S D tilt the phone, Q shakes
// it, E jolts it toward the player, the arrows drive the input axes and space is the space key.
struct VirtualPhone {
  bool mouseDown = false;
  Vec2 mouse, pressAt;
  std::vector<std::pair<SDL_FingerID, Vec2>> touches;
  SDL_Sensor* accel = nullptr;
  uint64_t frame = 0;
  // Keys held, from the key events: pushed events (tests) never reach SDL's own key state.
  Uint8 held[SDL_NUM_SCANCODES] = {};

  std::vector<Vec2> fingers(bool mirror) const {
    std::vector<Vec2> out;
    for (auto& t : touches) out.push_back(t.second);
    if (out.empty() && mouseDown) {
      out.push_back(mouse);
      if (mirror) out.push_back(pressAt * 2.f - mouse);
    }
    return out;
  }

  Vec3 acceleration(const Uint8* keys) {
    if (accel) {
      float d[3] = {0, 0, 0};
      if (SDL_SensorGetData(accel, d, 3) == 0) return {-d[0] / 9.80665f, -d[1] / 9.80665f, -d[2] / 9.80665f};
    }
    Vec3 a{0, -1, 0};
    if (keys[SDL_SCANCODE_A]) a.x -= 0.6f;
    if (keys[SDL_SCANCODE_D]) a.x += 0.6f;
    if (keys[SDL_SCANCODE_W]) {
      a.y += 0.6f;
      a.z += 0.6f;
    }
    if (keys[SDL_SCANCODE_S]) {
      a.y -= 0.6f;
      a.z -= 0.6f;
    }
    if (keys[SDL_SCANCODE_Q]) {
      // A hard shake: across the screen and along it, past what any shake level asks.
      bool up = frame % 2 == 0;
      a.x = up ? 5.f : -5.f;
      if (up) a.y = 6.f;
    }
    if (keys[SDL_SCANCODE_E]) a.z = 3.f;  // a jolt toward the player
    return a;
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
            phone.mouse = phone.pressAt = {float(e.button.x), float(e.button.y)};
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
          phone.held[e.key.keysym.scancode] = 1;
          if (e.key.keysym.scancode == SDL_SCANCODE_F9 && !e.key.repeat && rec) rec->checkpoint(engine);
          if (e.key.keysym.scancode == SDL_SCANCODE_SPACE && !e.key.repeat) engine.input().setKey("space", true);
          if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) running = false;
          break;
        case SDL_KEYUP:
          phone.held[e.key.keysym.scancode] = 0;
          if (e.key.keysym.scancode == SDL_SCANCODE_SPACE) engine.input().setKey("space", false);
          break;
        default:
          break;
      }
    }
    const Uint8* keys = phone.held;
    bool mirror = keys[SDL_SCANCODE_LCTRL] || keys[SDL_SCANCODE_RCTRL] || keys[SDL_SCANCODE_LSHIFT] ||
                  keys[SDL_SCANCODE_RSHIFT];
    Input& in = engine.input();
    in.setFingers(phone.fingers(mirror));
    in.acceleration = phone.acceleration(keys);
    in.horizontal = float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]);
    in.vertical = float(keys[SDL_SCANCODE_UP]) - float(keys[SDL_SCANCODE_DOWN]);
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
