// The floor for start-up figures: what any SDL2 program pays to show two frames.
// `startup_floor` opens a window and a renderer; `startup_floor --headless` draws into a
// software renderer on a surface, as the game does without a window. `--draw` also puts one
// rectangle and one small picture on each frame: the least any game shows, and on a
// software GL the first real draw is where its drawing code is built.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  bool headless = false, draw = false;
  for (int i = 1; i < argc; ++i) {
    headless |= std::strcmp(argv[i], "--headless") == 0;
    draw |= std::strcmp(argv[i], "--draw") == 0;
  }
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (headless) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  } else {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  }
  if (!renderer) return 1;
  SDL_Texture* picture = nullptr;
  if (draw) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return 1;
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 231, 111, 81, 255));
    picture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (!picture) return 1;
  }
  for (int i = 0; i < 2; ++i) {
    SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
    SDL_RenderClear(renderer);
    if (draw) {
      const SDL_Rect box{100, 400, 520, 200}, spot{328, 800, 64, 64};
      SDL_SetRenderDrawColor(renderer, 42, 157, 143, 255);
      SDL_RenderFillRect(renderer, &box);
      SDL_RenderCopy(renderer, picture, nullptr, &spot);
    }
    SDL_RenderPresent(renderer);
  }
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (surface) SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
