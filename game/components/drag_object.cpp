#include "game/components/drag_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/input.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/runtime/scene_renderer.h"
#include "game/components/pointer_ray.h"

namespace pz {

const std::vector<DragRow>& dragTable() {
  static const std::vector<DragRow> rows = {
      {"MoveObject", true, false},     {"S2MoveObject", true, false},
      {"MoveObject1", false, false},   {"S2MoveObject1", false, false},
      {"CheckMoveObject", true, true}, {"S2CheckMoveObject", true, true},
  };
  return rows;
}

const DragRow& DragObject::row() const { return classRow<DragRow>(); }

WorldRect playField(const View& view) {
  const float k = view.size / 5.f, halfWidth = view.size * 720.f / 1280.f;
  return {view.centre.x - halfWidth + k * kFieldSide, view.centre.y - view.size + k * kFieldBottom,
          view.centre.x + halfWidth - k * kFieldSide, view.centre.y + view.size - k * kFieldTop};
}

Vec3 insidePlayField(const View& view, Vec3 p, float halfHeight) {
  // Between the top bar and the booster bar, clear of the screen's sides: a piece let go
  // anywhere else could end up under a button or off screen, out of the finger's reach.
  // The bars hide what slides under them, so there the whole piece keeps out; at the sides
  // its middle is enough to reach it (a piece taller than the field keeps to its middle).
  const WorldRect f = playField(view);
  const float lo = f.bottom + halfHeight, hi = f.top - halfHeight;
  return {std::clamp(p.x, f.left, f.right), lo <= hi ? std::clamp(p.y, lo, hi) : (lo + hi) / 2, p.z};
}

float DragObject::halfHeight() const {
  // A big piece (a doormat) held by its middle would otherwise slide half under a bar.
  ObjRef self = gameObject();
  const Image* image = self.component<Image>();
  return image ? 0.5f * std::abs(image->size.y * world().worldScale(self).y) : 0.f;
}

void TapWiggle::press(Vec2 screen) {
  pressed_at_ = screen;
  travel_ = 0;
}

void TapWiggle::update(ObjRef self, bool held, Vec2 pointer, float dt) {
  Object* o = self.get();
  if (!o) return;
  const bool was_playing = age_ >= 0;
  if (held) {
    const Vec2 d = pointer - pressed_at_;
    travel_ = std::max(travel_, std::sqrt(d.x * d.x + d.y * d.y));
    age_ = -1;  // a new press stops a wiggle still playing
  } else if (was_held_ && travel_ < kTravel) {
    age_ = 0;
  } else if (age_ >= 0) {
    age_ += dt;
  }
  was_held_ = held;
  if (age_ < 0 || age_ >= kDuration) {
    age_ = -1;
    // Only a hop that played is undone: other drawn-only cues on the piece keep theirs.
    if (was_playing) {
      o->drawnScale = 1;
      o->drawnLift = {};
    }
    return;
  }
  // Up and down in the first 60 %, a little bigger while in the air; then a squash on landing.
  constexpr float kPi = std::numbers::pi_v<float>, kAir = 0.6f;
  const float u = age_ / kDuration;
  if (u < kAir) {
    const float a = std::sin(kPi * u / kAir);
    o->drawnLift = {0, 0.18f * a, 0};
    o->drawnScale = 1 + 0.08f * a;
  } else {
    o->drawnLift = {};
    o->drawnScale = 1 - 0.06f * std::sin(kPi * (u - kAir) / (1 - kAir));
  }
}

void DragObject::start() {
  start_position_ = gameObject().worldPosition();
}

void DragObject::update() {
  ObjRef self = gameObject();
  if (mouse_down_) {
    Ray ray = rayThroughScreen(world(), input().pointerPosition());
    Vec3 now = self.worldPosition();
    Vec3 want{ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z};
    self.setWorldPosition(insidePlayField(View::of(world()), want, halfHeight()));
    if (row().marks) b2 = 1;
  } else if (row().pins) {
    self.setWorldPosition(start_position_);
  }
  wiggle_.update(self, mouse_down_, input().pointerPosition(), time().unscaledDelta);
}

namespace {
const bool registered = [] {
  for (const DragRow& r : dragTable()) {
    ClassBuilder<DragObject> b(r.name);
    b.row(r).base<Component>().alias("DragObject");
    if (r.marks) b.field("b2", &DragObject::b2);
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
