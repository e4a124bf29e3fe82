#include "app/phone_input.h"

#include <algorithm>

#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"
#include "platform/desktop_keys.h"

namespace pz {

PhoneInput::PhoneInput(Engine& engine) : engine_(engine) {
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accel_ = SDL_SensorOpen(i);
}

PhoneInput::~PhoneInput() {
  if (accel_) SDL_SensorClose(accel_);
}

std::vector<Vec2> PhoneInput::fingers() const {
  std::vector<Vec2> out;
  for (auto& t : touches_) out.push_back(t.second);
  if (out.empty() && mouse_down_) out.push_back(mouse_);
  return out;
}

bool PhoneInput::handle(const SDL_Event& e) {
  const bool held = !fingers().empty();
  const bool keepGoing = apply(e);
  // A press and its release can both come before the next frame (a quick tap): each is
  // handed on as it happens, so the game sees both, in order.
  if (!fingers().empty() != held) engine_.input().notePointer(fingers());
  return keepGoing;
}

bool PhoneInput::apply(const SDL_Event& e) {
  RenderTarget* target = engine_.renderTarget();
  SDL_Window* window = target ? target->window() : nullptr;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_.onBackground();  // the OS may end us without another word
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouse_down_ = true;
        mouse_ = {float(e.button.x), float(e.button.y)};
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouse_ = {float(e.button.x), float(e.button.y)};
        mouse_down_ = false;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) mouse_ = {float(e.motion.x), float(e.motion.y)};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
      // Without a window (headless runs fed synthetic events) the screen is the logical one.
      int w = kLogicalWidth, h = kLogicalHeight;
      if (window) SDL_GetWindowSize(window, &w, &h);
      Vec2 p{e.tfinger.x * float(w), e.tfinger.y * float(h)};
      if (window) {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(target->renderer(), int(p.x), int(p.y), &lx, &ly);
        p = {lx, ly};
      }
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.first == e.tfinger.fingerId; });
      if (it == touches_.end()) touches_.push_back({e.tfinger.fingerId, p});
      else it->second = p;
      break;
    }
    case SDL_FINGERUP:
      std::erase_if(touches_, [&](auto& t) { return t.first == e.tfinger.fingerId; });
      break;
    case SDL_KEYDOWN:
      // Esc is the phone's Back (in the table): the game decides what it closes, and asks
      // before quitting.
      if (const DesktopKey* k = desktopKeyAt(e.key.keysym.scancode); k && keys_down_.insert(k).second)
        pressDesktopKey(engine_.input(), *k, true);
      break;
    case SDL_KEYUP:
      // Only keys that went down here come up: one held since before the window opened
      // would otherwise leave its axis pushed the other way.
      if (const DesktopKey* k = desktopKeyAt(e.key.keysym.scancode); k && keys_down_.erase(k))
        pressDesktopKey(engine_.input(), *k, false);
      break;
    default:
      break;
  }
  return true;
}

void PhoneInput::feed() {
  Input& in = engine_.input();
  in.setFingers(fingers());
  // A real accelerometer, when there is one; the keys move the phone on top of it.
  float d[3] = {0, 0, 0};
  if (motion) in.setDeviceAcceleration(*motion);
  else if (accel_ && SDL_SensorGetData(accel_, d, 3) == 0)
    in.setDeviceAcceleration({-d[0] / 9.80665f, -d[1] / 9.80665f, -d[2] / 9.80665f});
  SDL_ShowCursor(in.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace pz
