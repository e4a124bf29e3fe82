#pragma once
// Reads back what the renderer has drawn, for screenshots and the share sheet.
#include <SDL.h>

#include <string>

#include "engine/render/sdl_handles.h"

namespace pz {

// The whole current output (letterbox bars included) as a 24-bit RGB surface; null (logged)
// when the renderer cannot be read.
SurfacePtr captureFrame(SDL_Renderer* renderer);

// Saves the current output as a PNG file at path; false, with a logged error naming the
// path, when it cannot be read or written.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace pz
