#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

int runDesktop(Engine& engine) {
  RenderTarget* target = engine.renderTarget();
  if (!target || !target->window()) {
    log().error("no window to run in");
    return 1;
  }
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  VirtualPhone phone;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) phone.accel = SDL_SensorOpen(i);
  SDL_Renderer* r = target->renderer();
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  Input& in = engine.input();
  // Hands the fingers to the game at once, so a press and release within one frame both count.
  auto feedFingers = [&] { in.setFingers(phone.fingers((SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0)); };
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          engine.onBackground();  // the OS may end us without another word
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            phone.mouseDown = true;
            phone.mouse = phone.pressAt = {float(e.button.x), float(e.button.y)};
            feedFingers();
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            phone.mouse = {float(e.button.x), float(e.button.y)};
            phone.mouseDown = false;
            feedFingers();
          }
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) phone.mouse = {float(e.motion.x), float(e.motion.y)};
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
          int w = 0, h = 0;
          SDL_GetWindowSize(target->window(), &w, &h);
          Vec2 p = toLogical(r, e.tfinger.x * w, e.tfinger.y * h);
          auto it = std::find_if(phone.touches.begin(), phone.touches.end(),
                                 [&](auto& t) { return t.first == e.tfinger.fingerId; });
          if (it == phone.touches.end()) {
            phone.touches.push_back({e.tfinger.fingerId, p});
            feedFingers();
          } else {
            it->second = p;
          }
          break;
        }
        case SDL_FINGERUP:
          std::erase_if(phone.touches, [&](auto& t) { return t.first == e.tfinger.fingerId; });
          feedFingers();
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_SPACE && !e.key.repeat) engine.input().setKey("space", true);
          // Esc is the phone's Back: the game decides what it closes, and asks before quitting.
          if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) engine.input().setKey("escape", true);
          break;
        case SDL_KEYUP:
          if (e.key.keysym.sym == SDLK_SPACE) engine.input().setKey("space", false);
          if (e.key.keysym.sym == SDLK_ESCAPE) engine.input().setKey("escape", false);
          break;
        default:
          break;
      }
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    feedFingers();
    in.acceleration = phone.acceleration(keys);
    in.horizontal = float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]);
    in.vertical = float(keys[SDL_SCANCODE_UP]) - float(keys[SDL_SCANCODE_DOWN]);
    SDL_ShowCursor(in.cursorVisible ? SDL_ENABLE : SDL_DISABLE);

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    engine.frame(std::clamp(dt, 0.001f, 0.1f));
    if (engine.quitRequested()) running = false;
    ++phone.frame;
    // Without vsync, keep to about 60 frames a second.
    Uint64 spent = SDL_GetPerformanceCounter() - now;
    double ms = 1000.0 * double(spent) / double(SDL_GetPerformanceFrequency());
    if (ms < 16.0) SDL_Delay(Uint32(16.0 - ms));
  }
  if (phone.accel) SDL_SensorClose(phone.accel);
  engine.quit();
  return 0;
}

}  // namespace pz
