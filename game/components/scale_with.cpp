#include "game/components/scale_with.h"

#include <algorithm>
#include <cmath>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"

namespace pz {

void ScaleWith::start() { own_ = gameObject().scale(); }

void ScaleWith::lateUpdate() {
  if (!world().get(picture)) return;
  // The pinch starts from half size; the piece never shrinks below what it was drawn at.
  const float k = std::max(1.f, picture.scale().x);
  const Vec3 was = gameObject().scale();
  const Vec3 want{own_.x * k, own_.y * k, own_.z};
  if (!(was == want)) {
    gameObject().setScale(want);
    // Keep the bottom edge where it was: the piece's centre rises by half its growth.
    if (const Image* image = gameObject().component<Image>()) {
      Vec3 p = gameObject().position();
      p.y += (want.y - was.y) * image->size.y / 2;
      gameObject().setPosition(p);
    }
  }
  keepInFrame();
}

void ScaleWith::keepInFrame() {
  const Clip* clip = world().componentOf<Clip>(picture);
  const Image* image = gameObject().component<Image>();
  if (!clip || !image) return;
  const Object* pic = world().get(picture);
  const Vec3 ps = world().get(pic->parent()) ? world().worldScale(pic->parent()) : Vec3{1, 1, 1};
  const Vec3 at = picture.worldPosition();
  const float cx = at.x + clip->offset.x * ps.x, cy = at.y + clip->offset.y * ps.y;
  const float cw = clip->size.x * std::fabs(ps.x) / 2, ch = clip->size.y * std::fabs(ps.y) / 2;
  const Vec3 s = world().worldScale(gameObject());
  const float hw = image->size.x * std::fabs(s.x) / 2, hh = image->size.y * std::fabs(s.y) / 2;
  Vec3 p = gameObject().worldPosition();
  const Vec3 before = p;
  // Too big for the frame on an axis: centred on it.
  p.x = hw >= cw ? cx : std::clamp(p.x, cx - cw + hw, cx + cw - hw);
  p.y = hh >= ch ? cy : std::clamp(p.y, cy - ch + hh, cy + ch - hh);
  if (!(p == before)) gameObject().setWorldPosition(p);
}

namespace {
const bool registered = [] {
  ClassBuilder<ScaleWith>("ScaleWith").base<Component>().field("picture", &ScaleWith::picture).add();
  return true;
}();
}  // namespace

}  // namespace pz
