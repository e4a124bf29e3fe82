#pragma once
// Draws a world through its main camera: panels, pictures and labels in tree order
// (siblings by layer), with canvas-group opacity multiplied down the tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

#include <SDL_rect.h>

struct SDL_Renderer;

namespace pz {

class FontChain;
class PictureCache;
class Camera;

// Maps world units to the 720 x 1280 logical screen through an orthographic camera.
struct View {
  Vec3 centre;        // camera position
  float size = 5;     // world units from centre to the top edge
  float pixelsPerUnit() const;
  Vec2 toScreen(Vec3 w) const;
  Vec3 toWorld(Vec2 px, float depth = 0) const;
  // The view of a world's main camera (its first Camera), or the default view.
  static View of(const World& w);
};

// Objects in drawing order (back to front), visible ones only.
std::vector<ObjRef> drawOrder(const World& w);

// One thing the last frame drew, where it drew it, in logical screen pixels: what the layout
// audit checks, so it judges the same rectangles the player sees.
struct DrawnItem {
  enum class Kind { Panel, Image, Text };
  Kind kind = Kind::Panel;
  ObjRef object;
  float x = 0, y = 0, w = 0, h = 0;
  bool rotated = false;
  // Text only: what was shown, its size as written and as drawn (a fitted caption shrinks),
  // and the width it was given to wrap or fit in (0: none).
  std::string text;
  float sizePx = 0;
  float drawnSizePx = 0;
  float boxWidth = 0;

  static DrawnItem box(Kind kind, ObjRef object, const SDL_FRect& r, bool rotated) {
    DrawnItem d;
    d.kind = kind;
    d.object = object;
    d.x = r.x, d.y = r.y, d.w = r.w, d.h = r.h;
    d.rotated = rotated;
    return d;
  }
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* r, PictureCache& pictures, FontChain& fonts);
  void draw(const World& w);
  // A hash of everything draw() reads: equal for two frames that would look the same, so
  // a still screen need not be drawn again.
  uint64_t signature(const World& w) const;
  // Clears caches sized for the previous scene.
  void sceneChanged();
  // Everything the last draw() put on screen, back to front.
  const std::vector<DrawnItem>& drawn() const { return drawn_; }

 private:
  std::vector<DrawnItem> drawn_;
  SDL_Renderer* r_;
  PictureCache& pictures_;
  FontChain& fonts_;
};

}  // namespace pz
