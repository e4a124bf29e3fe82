#pragma once
// Draws a world through its main camera: panels, pictures and labels in tree order
// (siblings by layer), with canvas-group opacity multiplied down the tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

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

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* r, PictureCache& pictures, FontChain& fonts);
  void draw(const World& w);
  // A hash of everything draw() reads: equal for two frames that would look the same, so
  // a still screen need not be drawn again.
  uint64_t signature(const World& w) const;
  // Clears caches sized for the previous scene.
  void sceneChanged();

 private:
  SDL_Renderer* r_;
  PictureCache& pictures_;
  FontChain& fonts_;
};

}  // namespace pz
