/*
 * Holds the geometry behind the drawable parts: colour parsing, pointer hits and clip rectangles.
 * Rectangles are worked out in world units from an object's position and scale, and rotation plays
 * no part.
 */
#include "engine/core/parts/visuals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"

namespace pz {

bool parseColor(const std::string& text, Color& out) {
  // The lengths include the leading #. On failure `out` keeps its old value.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  // Two hex digits become 0 to 1, so "80" is 128 / 255, about 0.5.
  auto byte = [&](size_t at) { return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
  out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.f};
  return true;
}

namespace {
bool inRect(const Component& c, Vec3 size, Vec3 p) {
  World& w = c.world();
  Vec3 centre = w.worldPosition(c.gameObject());
  Vec3 s = w.worldScale(c.gameObject());
  // A negative scale mirrors the object, and fabs keeps the half sizes usable. Points on the edge
  // count as hits.
  float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
  return std::fabs(p.x - centre.x) <= hw && std::fabs(p.y - centre.y) <= hh;
}
}  // namespace

bool Image::hitTest(Vec3 p) const { return raycast && inRect(*this, size, p); }
bool Panel::hitTest(Vec3 p) const { return raycast && inRect(*this, size, p); }

WorldRect WorldRect::meet(const WorldRect& o) const {
  // Rectangles that do not overlap give an inverted result, which empty() reports: spans 0 to 2
  // and 3 to 5 meet as left 3, right 2.
  return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
}

WorldRect clipRect(const World& w, const Object& o, const Clip& c) {
  ObjRef parent = o.parent();
  // The parent's scale is used, not the object's own, so zooming the object leaves its frame
  // unchanged. A root object falls back to 1.
  Vec3 s = w.get(parent) ? w.worldScale(parent) : Vec3{1, 1, 1};
  Vec3 at = w.worldPosition(o.self());
  float cx = at.x + c.offset.x * s.x, cy = at.y + c.offset.y * s.y;
  float hw = std::fabs(c.size.x * s.x) / 2, hh = std::fabs(c.size.y * s.y) / 2;
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

bool clipOf(const World& w, ObjRef obj, WorldRect& out) {
  bool any = false;
  // Walks from the object up to its root, skipping disabled clips. The first rectangle found
  // replaces whatever `out` held, and later ones can only shrink it.
  for (const Object* o = w.get(obj); o; o = w.get(o->parent())) {
    const Clip* c = w.componentOf<Clip>(o->self());
    if (!c || !c->enabled) continue;
    WorldRect r = clipRect(w, *o, *c);
    out = any ? out.meet(r) : r;
    any = true;
  }
  return any;
}

bool rectHit(const Component& c, Vec3 size, Vec3 p) { return inRect(c, size, p); }

}  // namespace pz
