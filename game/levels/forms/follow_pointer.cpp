#include "game/levels/forms/follow_pointer.h"

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "game/components/pointer_ray.h"

namespace pz {

void followPointer(const Component& c) {
  ObjRef self = c.gameObject();
  Ray ray = rayThroughScreen(c.world(), c.input().pointerPosition());
  Vec3 now = self.worldPosition();
  self.setWorldPosition(
      {ray.origin.x + 0.5f * ray.direction.x, ray.origin.y + 0.5f * ray.direction.y, now.z});
}

}  // namespace pz
