#include "app/phone_input.h"

#include <algorithm>

#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"

namespace pz {

namespace {
Vec2 toLogical(SDL_Renderer* r, float wx, float wy) {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(r, int(wx), int(wy), &lx, &ly);
  return {lx, ly};
}
}  // namespace

PhoneInput::PhoneInput(Engine& engine) : engine_(engine) {
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accel_ = SDL_SensorOpen(i);
}

PhoneInput::~PhoneInput() {
  if (accel_) SDL_SensorClose(accel_);
}

std::vector<Vec2> PhoneInput::fingers(bool mirror) const {
  std::vector<Vec2> out;
  for (auto& t : touches_) out.push_back(t.second);
  if (out.empty() && mouse_down_) {
    out.push_back(mouse_);
    if (mirror) out.push_back(press_at_ * 2.f - mouse_);
  }
  return out;
}

Vec3 PhoneInput::acceleration(const Uint8* keys) {
  if (motion) return *motion;
  if (accel_) {
    float d[3] = {0, 0, 0};
    if (SDL_SensorGetData(accel_, d, 3) == 0)
      return {-d[0] / 9.80665f, -d[1] / 9.80665f, -d[2] / 9.80665f};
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
    bool up = frame_ % 2 == 0;
    a.x = up ? 5.f : -5.f;
    if (up) a.y = 6.f;
  }
  if (keys[SDL_SCANCODE_E]) a.z = 3.f;  // a jolt toward the player
  return a;
}

bool PhoneInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_.onBackground();  // the OS may end us without another word
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouse_down_ = true;
        mouse_ = press_at_ = {float(e.button.x), float(e.button.y)};
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        mouse_down_ = false;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) mouse_ = {float(e.motion.x), float(e.motion.y)};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
      RenderTarget* target = engine_.renderTarget();
      int w = 0, h = 0;
      SDL_GetWindowSize(target->window(), &w, &h);
      Vec2 p = toLogical(target->renderer(), e.tfinger.x * float(w), e.tfinger.y * float(h));
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](auto& t) { return t.first == e.tfinger.fingerId; });
      if (it == touches_.end())
        touches_.push_back({e.tfinger.fingerId, p});
      else
        it->second = p;
      break;
    }
    case SDL_FINGERUP:
      std::erase_if(touches_, [&](auto& t) { return t.first == e.tfinger.fingerId; });
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_SPACE && !e.key.repeat) engine_.input().setKey("space", true);
      if (e.key.keysym.sym == SDLK_ESCAPE) return false;
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_SPACE) engine_.input().setKey("space", false);
      break;
    default:
      break;
  }
  return true;
}

void PhoneInput::feed() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  bool mirror = (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0;
  Input& in = engine_.input();
  in.setFingers(fingers(mirror));
  in.acceleration = acceleration(keys);
  in.horizontal = float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]);
  in.vertical = float(keys[SDL_SCANCODE_UP]) - float(keys[SDL_SCANCODE_DOWN]);
  SDL_ShowCursor(in.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  ++frame_;
}

}  // namespace pz
