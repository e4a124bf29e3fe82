#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/phone_input.h"
#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"

namespace pz {

int runDesktop(Engine& engine) {
  RenderTarget* target = engine.renderTarget();
  if (!target || !target->window()) {
    log().error("no window to run in");
    return 1;
  }
  PhoneInput phone(engine);
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!phone.handle(e)) running = false;
    phone.feed();

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    engine.frame(std::clamp(dt, 0.001f, 0.1f));
    // Without vsync, keep to about 60 frames a second.
    Uint64 spent = SDL_GetPerformanceCounter() - now;
    double ms = 1000.0 * double(spent) / double(SDL_GetPerformanceFrequency());
    if (ms < 16.0) SDL_Delay(Uint32(16.0 - ms));
  }
  engine.quit();
  return 0;
}

}  // namespace pz
