#include "engine/core/parts/visuals.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"

namespace pz {

bool parseColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  auto byte = [&](size_t at) { return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
  out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.f};
  return true;
}

namespace {
bool inRect(const Component& c, Vec3 size, Vec3 p) {
  World& w = c.world();
  Vec3 centre = w.worldPosition(c.gameObject());
  Vec3 s = w.worldScale(c.gameObject());
  float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
  return std::fabs(p.x - centre.x) <= hw && std::fabs(p.y - centre.y) <= hh;
}
}  // namespace

bool Image::hitTest(Vec3 p) const { return raycast && inRect(*this, size, p); }
bool Panel::hitTest(Vec3 p) const { return raycast && inRect(*this, size, p); }

bool rectHit(const Component& c, Vec3 size, Vec3 p) { return inRect(c, size, p); }

}  // namespace pz
