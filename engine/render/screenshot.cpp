#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/log/log.h"

namespace pz {

namespace {

// Reading pixels is relative to the viewport, and letterboxing shrinks the viewport to the
// logical screen: lift both for the read so the capture covers the whole output.
class FullOutputScope {
 public:
  explicit FullOutputScope(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RenderGetLogicalSize(renderer_, &logical_w_, &logical_h_);
    SDL_RenderGetScale(renderer_, &scale_x_, &scale_y_);
    SDL_RenderGetViewport(renderer_, &viewport_);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
  }
  ~FullOutputScope() {
    if (logical_w_ > 0 && logical_h_ > 0) {
      SDL_RenderSetLogicalSize(renderer_, logical_w_, logical_h_);
    } else {
      SDL_RenderSetScale(renderer_, scale_x_, scale_y_);
    }
    // Only a viewport the caller chose needs restoring; the letterbox one is recomputed above.
    SDL_Rect now{};
    SDL_RenderGetViewport(renderer_, &now);
    if (!SDL_RectEquals(&now, &viewport_)) SDL_RenderSetViewport(renderer_, &viewport_);
  }
  FullOutputScope(const FullOutputScope&) = delete;
  FullOutputScope& operator=(const FullOutputScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  int logical_w_ = 0;
  int logical_h_ = 0;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  SDL_Rect viewport_{};
};

}  // namespace

SurfacePtr captureFrame(SDL_Renderer* renderer) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    log().error(std::string("cannot capture the frame: no output size: ") + SDL_GetError());
    return nullptr;
  }
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!frame) {
    log().error(std::string("cannot capture the frame: ") + SDL_GetError());
    return nullptr;
  }
  FullOutputScope full(renderer);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) !=
      0) {
    log().error(std::string("cannot read the frame back: ") + SDL_GetError());
    return nullptr;
  }
  return frame;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  SurfacePtr frame = captureFrame(renderer);
  if (!frame) {
    log().error("screenshot " + path + " not written: the frame could not be read");
    return false;
  }
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
    log().error("cannot write screenshot " + path + ": " + SDL_GetError());
    // Leave no half-written file behind, but never remove one we did not create.
    if (!existed) std::filesystem::remove(path, ec);
    return false;
  }
  return true;
}

}  // namespace pz
