#pragma once
// Filled shapes with soft one-pixel edges, and textured quads, in logical coordinates.
#include <SDL.h>

namespace pz {

inline constexpr SDL_Color kWhite{255, 255, 255, 255};

// Rounded rectangle, turned clockwise by turnDeg about its centre; the radius is clamped to
// half the shorter side. False when SDL refuses.
bool fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color,
                     float turnDeg = 0.0f);

// Filled circle. False when SDL refuses.
bool fillCircle(SDL_Renderer* renderer, SDL_FPoint center, float radius, SDL_Color color);

// Draws the whole texture into dst, turned clockwise by rotationDeg about dst's centre,
// with opacity alpha (0..1) times tint's alpha and its colour multiplied by tint.
// A null texture draws nothing and returns false.
bool drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                 float rotationDeg = 0.0f, float alpha = 1.0f, SDL_Color tint = kWhite);

}  // namespace pz
