#pragma once
// The renderer the game draws into: an off-screen surface for headless runs, or a
// window. Both show the portrait 720 x 1280 logical screen, letterboxed.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sdl_handles.h"

namespace pz {

inline constexpr int kLogicalWidth = 720;
inline constexpr int kLogicalHeight = 1280;

class RenderTarget {
 public:
  // Software renderer on a w x h memory surface: needs no video driver, so it starts the
  // same under SDL_VIDEODRIVER=dummy, on a build server or on a desktop. Null (logged) on failure.
  static std::unique_ptr<RenderTarget> createHeadless(int w = kLogicalWidth,
                                                      int h = kLogicalHeight);
  // Resizable window with the best renderer SDL offers. Null (logged) on failure.
  static std::unique_ptr<RenderTarget> createWindowed(const std::string& title, int w = 540,
                                                      int h = 960);

  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // Null when headless.
  SDL_Window* window() const { return window_.get(); }
  // The memory surface drawn into when headless; null for a window.
  SDL_Surface* surface() const { return surface_.get(); }
  // Output size in pixels (window pixels, or the headless surface).
  SDL_Point outputSize() const;
  // Output pixels per logical pixel: rasterise pictures and text at logical size times this.
  float pixelScale() const;
  // Shows the frame (a window flip; nothing to do headless).
  void present();

 private:
  RenderTarget() = default;

  bool owns_video_ = false;
  bool vsync_pending_ = false;  // a window turns vsync on after its first present
  SurfacePtr surface_;
  WindowPtr window_;
  RendererPtr renderer_;
};

}  // namespace pz
