#pragma once
// Rays from the main camera through a screen point. The camera is orthographic and looks
// along +z, so every ray is parallel to z and starts in the camera's plane.
#include "engine/core/math.h"

namespace pz {

class World;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// The ray from the world's main camera through a logical screen point.
Ray rayThroughScreen(const World& world, Vec2 screen);

}  // namespace pz
