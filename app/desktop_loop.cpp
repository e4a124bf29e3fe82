#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/phone_input.h"
#include "app/record/recorder.h"
#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"

namespace pz {

int runDesktop(Engine& engine, const DesktopOptions& options) {
  RenderTarget* target = engine.renderTarget();
  if (!target) {
    log().error("nothing to draw the game in");
    return 1;
  }
  const bool window = target->window() != nullptr;
  Recorder* rec = options.recorder;
  PhoneInput phone(engine);
  uint64_t frames = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  for (int n = 0; running && (options.frames == 0 || n < options.frames); ++n) {
    if (options.beforeEvents) options.beforeEvents(n);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT) engine.redrawNext();  // uncovered or resized: the old picture may be gone
      if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F9 && !e.key.repeat && rec)
        rec->checkpoint(engine);
      if (!phone.handle(e)) running = false;
    }
    phone.feed();

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    // A recording runs at the replay's steady pace, so the replay sees the same frames.
    if (rec) rec->beforeFrame(engine);
    engine.frame(rec ? Recorder::kFrame : std::clamp(dt, 0.001f, 0.1f));
    if (rec) rec->afterFrame(engine);
    ++frames;
    if (engine.quitRequested()) running = false;
    if (!window) continue;
    // The last frame asked for has nobody to wait for.
    if (options.frames != 0 && n + 1 >= options.frames) continue;
    // Without vsync, keep to about 60 frames a second.
    Uint64 spent = SDL_GetPerformanceCounter() - now;
    double ms = 1000.0 * double(spent) / double(SDL_GetPerformanceFrequency());
    if (ms < 16.0) SDL_Delay(Uint32(16.0 - ms));
  }
  log().info("drew " + std::to_string(engine.framesDrawn()) + " of " + std::to_string(frames) + " frames");
  if (rec) rec->finish(engine);
  engine.quit();
  return 0;
}

}  // namespace pz
