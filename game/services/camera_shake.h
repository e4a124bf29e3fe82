#pragma once
// A brief jolt of the camera: a level adds one to the main camera's object and it shakes
// from its own start, then keeps the camera pinned to its rest position for the rest of
// the scene. Each jolt adds one more; a later one takes the camera's place at its start,
// displaced or not, as its rest position.
#include "engine/core/component.h"

namespace pz {

class CameraShake : public Component {
  PZ_COMPONENT(CameraShake)
 public:
  void start() override;
  void update() override;

  ObjRef camTransform;        // what is shaken: always this component's own object
  float shakeDur = 1;         // remaining shake, run down by decreaseFactor per second
  float shakeAmount = 0.04f;  // largest offset from the rest position, in world units
  float decreaseFactor = 1.5f;
  Vec3 originPos;  // the rest position (local)
};

// Adds a new jolt to the object of the world's main camera; null when there is no camera.
CameraShake* shakeMainCamera(World& world);

}  // namespace pz
