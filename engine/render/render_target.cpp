/*
 * Builds a renderer over a memory surface or a window and fixes its logical size, so drawing code
 * uses the same coordinates whatever the output size. Both factories fill a RenderTarget step by
 * step and return null at the first failure, leaving the destructor to release what was already
 * made.
 */
#include "engine/render/render_target.h"

#include "engine/log/log.h"

namespace pz {

namespace {

bool letterbox(SDL_Renderer* renderer) {
  if (SDL_RenderSetLogicalSize(renderer, kLogicalWidth, kLogicalHeight) != 0) {
    log().error(std::string("cannot set the logical screen size: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::createHeadless(int w, int h) {
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  if (w <= 0 || h <= 0) {
    log().error("cannot create a " + size + " headless surface: both sides must be positive");
    return nullptr;
  }
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  target->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target->surface_) {
    log().error("cannot create a " + size + " headless surface: " + SDL_GetError());
    return nullptr;
  }
  // The renderer draws into the surface's pixels without owning them, so surface_ has to outlive
  // renderer_.
  target->renderer_.reset(SDL_CreateSoftwareRenderer(target->surface_.get()));
  if (!target->renderer_) {
    log().error(std::string("cannot create the headless software renderer: ") + SDL_GetError());
    return nullptr;
  }
  if (!letterbox(target->renderer())) return nullptr;
  return target;
}

std::unique_ptr<RenderTarget> RenderTarget::createWindowed(const std::string& title, int w, int h) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log().error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  // Set only once the subsystem has started, so later returns are matched by one SDL_QuitSubSystem
  // in the destructor.
  target->owns_video_ = true;
  target->vsync_pending_ = true;
  target->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!target->window_) {
    log().error(std::string("cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  // Flags of 0 leave vsync unrequested; present() asks for it later.
  target->renderer_.reset(SDL_CreateRenderer(target->window(), -1, 0));
  if (!target->renderer_) {
    log().error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  if (!letterbox(target->renderer())) return nullptr;
  return target;
}

RenderTarget::~RenderTarget() {
  // Reset by hand because members are otherwise destroyed after this body, which would close the
  // window after video has quit.
  renderer_.reset();
  window_.reset();
  surface_.reset();
  if (owns_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Point RenderTarget::outputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
  return size;
}

float RenderTarget::pixelScale() const {
  float sx = 1.0f;
  float sy = 1.0f;
  // Letterboxing scales both axes alike, so one value is enough: a 1080 x 1920 output gives 1.5.
  SDL_RenderGetScale(renderer(), &sx, &sy);
  return sx;
}

void RenderTarget::present() {
  SDL_RenderPresent(renderer());
  // The first picture goes up as soon as it is drawn; from then on frames wait for the
  // display, so nothing that moves tears.
  if (vsync_pending_) {
    // Cleared before the attempt, so a refusal is logged once and not retried on each frame.
    vsync_pending_ = false;
    if (SDL_RenderSetVSync(renderer(), 1) != 0)
      log().info(std::string("no vsync, frames keep to the loop's own pace: ") + SDL_GetError());
  }
}

}  // namespace pz
