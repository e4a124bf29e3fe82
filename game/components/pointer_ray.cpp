/*
 * Builds the ray from the world's View anew on each call.
 */
#include "game/components/pointer_ray.h"

#include "engine/runtime/scene_renderer.h"

namespace pz {

Ray rayThroughScreen(const World& world, Vec2 screen) {
  View view = View::of(world);
  return {view.toWorld(screen, view.centre.z), {0, 0, 1}};
}

}  // namespace pz
