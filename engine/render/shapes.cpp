#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pz {

namespace {

// One outline point of a convex shape: where it sits and which way is out.
struct Rim {
  SDL_FPoint centre;  // centre of the arc the point lies on
  float radius;
  float dx, dy;  // unit direction from centre
};

float outputScale(SDL_Renderer* renderer) {
  float sx = 1.0f;
  float sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return std::max(std::min(sx, sy), 1e-3f);
}

// The unit vector at angle a, exact on the axes: vertices that several triangles share must
// be bit-identical, or the software renderer's truncation to whole pixels opens seams.
SDL_FPoint direction(float a) {
  float x = std::cos(a);
  float y = std::sin(a);
  if (std::abs(x) < 1e-6f) x = 0.0f, y = y < 0.0f ? -1.0f : 1.0f;
  if (std::abs(y) < 1e-6f) y = 0.0f, x = x < 0.0f ? -1.0f : 1.0f;
  return {x, y};
}

// The rectangle whose edges fall on the whole pixels nearest to `r`'s. SDL's software
// renderer truncates a rectangle's x and width separately, which could leave the last pixel
// column or row of a band unfilled: a light seam along a panel's right or bottom edge.
SDL_FRect onPixels(const SDL_FRect& r, float scale) {
  const float x0 = std::round(r.x * scale), x1 = std::round((r.x + r.w) * scale);
  const float y0 = std::round(r.y * scale), y1 = std::round((r.y + r.h) * scale);
  constexpr float kNudge = 0.01f;  // keeps truncation from landing a pixel short
  return {(x0 + kNudge) / scale, (y0 + kNudge) / scale, (x1 - x0 + kNudge) / scale,
          (y1 - y0 + kNudge) / scale};
}

// Segments for an arc: chords that stray at most a quarter pixel from it (a chord c of a
// circle of radius r bulges c * c / 8r). Fewer triangles matter: the software renderer
// pays for each one.
int arcSegments(float radiusPx, float turn) {
  const float chord = std::sqrt(8.0f * std::max(radiusPx, 1.0f) * 0.25f);
  return std::clamp(int(std::ceil(radiusPx * turn / chord)), 2, 64);
}

// Triangles for one SDL_RenderGeometry call.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  int add(SDL_FPoint p, SDL_Color c) {
    vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}});
    return int(vertices.size()) - 1;
  }
  void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Turns every vertex about `pivot`, clockwise on screen as SDL turns textures.
  void turn(SDL_FPoint pivot, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    for (SDL_Vertex& v : vertices) {
      const float dx = v.position.x - pivot.x, dy = v.position.y - pivot.y;
      v.position = {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
  }
  // Corners in order around the quad. Its two halves go far apart in the list: the software
  // renderer fills an adjacent pair that forms an upright one-colour rectangle as a rectangle,
  // which rounds its edges differently from its triangles and leaves seams between them.
  void quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    secondHalves.insert(secondHalves.end(), {a, c, d});
  }
  std::vector<int> secondHalves;

  bool draw(SDL_Renderer* renderer) {
    indices.insert(indices.end(), secondHalves.begin(), secondHalves.end());
    secondHalves.clear();
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int rc = SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()),
                                      indices.data(), int(indices.size()));
    SDL_SetRenderDrawBlendMode(renderer, previous);
    return rc == 0;
  }
};

// Adds the outline as pairs of vertices half a pixel inside and outside the edge, and a ring
// of quads fading from the colour to clear across it: soft edges on every renderer, the
// software one included. Returns the index of the first inner vertex; inner vertex i is at
// first + 2 * i.
int addRim(Mesh& mesh, const std::vector<Rim>& rim, float feather, SDL_Color color) {
  const SDL_Color clear{color.r, color.g, color.b, 0};
  const int first = int(mesh.vertices.size());
  for (const Rim& p : rim) {
    const float in = std::max(p.radius - feather * 0.5f, 0.0f);
    const float out = p.radius + feather * 0.5f;
    mesh.add({p.centre.x + p.dx * in, p.centre.y + p.dy * in}, color);
    mesh.add({p.centre.x + p.dx * out, p.centre.y + p.dy * out}, clear);
  }
  const int n = int(rim.size());
  for (int i = 0; i < n; ++i) {
    const int a = first + 2 * i;
    const int b = first + 2 * ((i + 1) % n);
    mesh.quad(a, a + 1, b + 1, b);
  }
  return first;
}

}  // namespace

bool fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color,
                     float turnDeg) {
  if (rect.w <= 0.0f || rect.h <= 0.0f) return true;
  const float scale = outputScale(renderer);
  const float feather = 1.0f / scale;
  // A radius of at least the feather keeps the corner normals defined; it still looks square.
  const float r = std::clamp(radius, feather, std::max(std::min(rect.w, rect.h) * 0.5f, feather));
  const SDL_FPoint centres[4] = {{rect.x + r, rect.y + r},
                                 {rect.x + rect.w - r, rect.y + r},
                                 {rect.x + rect.w - r, rect.y + rect.h - r},
                                 {rect.x + r, rect.y + rect.h - r}};
  constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
  const int segments = arcSegments(r * scale, kQuarter);
  std::vector<Rim> rim;
  rim.reserve(std::size_t(segments + 1) * 4);
  for (int c = 0; c < 4; ++c) {
    // Corners clockwise from top-left; screen y points down, so angle pi is left, 3pi/2 up.
    const float start = std::numbers::pi_v<float> + kQuarter * float(c);
    for (int s = 0; s <= segments; ++s) {
      const SDL_FPoint d = direction(start + kQuarter * float(s) / float(segments));
      rim.push_back(Rim{centres[c], r, d.x, d.y});
    }
  }
  Mesh mesh;
  mesh.vertices.reserve(rim.size() * 2 + 4);
  const int first = addRim(mesh, rim, feather, color);
  const auto inner = [&](int corner, int s) { return first + 2 * (corner * (segments + 1) + s); };
  int centre[4];
  for (int c = 0; c < 4; ++c) {
    centre[c] = mesh.add(centres[c], color);
    for (int s = 0; s < segments; ++s) mesh.triangle(centre[c], inner(c, s), inner(c, s + 1));
  }
  if (color.a == 255 && turnDeg == 0.0f) {
    // Opaque: the three interior bands are plain copies, far cheaper for the software
    // renderer than blending the same pixels; only the corners and the soft rim blend.
    // The bands overlap each other and the corners by a pixel, and reach the edge itself,
    // where the rim is half clear: a pixel the rim would leave more than half covered is
    // filled, so no rounding of the rim's triangles can open a seam along an edge.
    const float o = feather;
    const SDL_FRect bands[3] = {
        onPixels({rect.x + r - o, rect.y, rect.w - 2 * r + 2 * o, rect.h}, scale),
        onPixels({rect.x, rect.y + r - o, r, rect.h - 2 * r + 2 * o}, scale),
        onPixels({rect.x + rect.w - r, rect.y + r - o, r, rect.h - 2 * r + 2 * o}, scale)};
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectsF(renderer, bands, 3);
    SDL_SetRenderDrawBlendMode(renderer, previous);
    return mesh.draw(renderer);
  }
  // Interior: a full-height middle band and two side bands between the corners, all upright.
  mesh.quad(inner(0, segments), inner(1, 0), inner(2, segments), inner(3, 0));
  mesh.quad(inner(3, segments), inner(0, 0), centre[0], centre[3]);
  mesh.quad(centre[1], inner(1, segments), inner(2, 0), centre[2]);
  if (turnDeg != 0.0f) mesh.turn({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, turnDeg);
  return mesh.draw(renderer);
}

bool fillCircle(SDL_Renderer* renderer, SDL_FPoint center, float radius, SDL_Color color) {
  if (radius <= 0.0f) return true;
  const float scale = outputScale(renderer);
  // Quarter arcs from the diagonals, so each quarter's ends are corners of the inscribed square.
  constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
  const int segments = 2 * (arcSegments(radius * scale, kQuarter) / 2 + 1);
  std::vector<Rim> rim;
  rim.reserve(std::size_t(segments) * 4);
  for (int q = 0; q < 4; ++q) {
    const float start = std::numbers::pi_v<float> * 1.25f + kQuarter * float(q);
    for (int s = 0; s < segments; ++s) {
      const SDL_FPoint d = direction(start + kQuarter * float(s) / float(segments));
      rim.push_back(Rim{center, radius, d.x, d.y});
    }
  }
  Mesh mesh;
  mesh.vertices.reserve(rim.size() * 2);
  const int first = addRim(mesh, rim, 1.0f / scale, color);
  const int n = int(rim.size());
  const auto inner = [&](int i) { return first + 2 * (i % n); };
  // The inscribed square is one upright quad; each cap beyond it is a strip of thin
  // trapezoids between chords parallel to the square's side, keeping every triangle small.
  mesh.quad(inner(0), inner(segments), inner(2 * segments), inner(3 * segments));
  for (int q = 0; q < 4; ++q) {
    const int lo = q * segments;
    const int hi = lo + segments;
    for (int k = 0; k < segments / 2; ++k) {
      mesh.quad(inner(lo + k), inner(lo + k + 1), inner(hi - k - 1), inner(hi - k));
    }
  }
  return mesh.draw(renderer);
}

bool drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                 float rotationDeg, float alpha, SDL_Color tint) {
  if (!texture) return false;
  const float a = std::clamp(alpha, 0.0f, 1.0f) * float(tint.a);
  if (a < 0.5f) return true;  // fully transparent: skip the blend work
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, Uint8(std::lround(a)));
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  return SDL_RenderCopyExF(renderer, texture, nullptr, &dst, double(rotationDeg), nullptr,
                           SDL_FLIP_NONE) == 0;
}

}  // namespace pz
