/*
 * Shakes an object around the position it had at start, then holds it there. shakeMainCamera
 * attaches the component to a camera's object; update picks a fresh offset from the rest position
 * each frame, so offsets do not add up.
 */
#include "game/services/camera_shake.h"

#include <random>

#include "engine/core/parts/visuals.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pz {

namespace {
// A uniformly random point inside the unit sphere.
Vec3 insideUnitSphere(std::mt19937& rng) {
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  for (;;) {
    // Points are drawn from a cube and those outside the sphere are thrown away; about 52% are
    // kept, so two tries are typical.
    Vec3 p{u(rng), u(rng), u(rng)};
    if (p.length() <= 1.f) return p;
  }
}

std::mt19937& randomOf(World& w) {
  // Worlds made without an engine (unit tests of the core) have no shared generator.
  static std::mt19937 own(1);
  return w.services().random ? *w.services().random : own;
}
}  // namespace

void CameraShake::start() {
  camTransform = gameObject();
  originPos = camTransform.position();
}

void CameraShake::update() {
  if (shakeDur > 0) {
    camTransform.setPosition(originPos + insideUnitSphere(randomOf(world())) * shakeAmount);
    // With the default values, 1 / 1.5 gives a shake of about 0.67 seconds.
    shakeDur -= time().delta * decreaseFactor;
  } else {
    shakeDur = 0;
    camTransform.setPosition(originPos);
  }
}

CameraShake* shakeMainCamera(World& world) {
  // The first Camera in the component list is taken as the main one. The cast relies on the name
  // "CameraShake" being registered for this class.
  for (Component* c : world.allComponents())
    if (auto* cam = dynamic_cast<Camera*>(c))
      return static_cast<CameraShake*>(world.addComponent(cam->gameObject(), "CameraShake"));
  return nullptr;
}

namespace {
const bool registered = [] {
  ClassBuilder<CameraShake>("CameraShake")
      .base<Component>()
      .field("camTransform", &CameraShake::camTransform)
      .field("shakeDur", &CameraShake::shakeDur)
      .field("shakeAmount", &CameraShake::shakeAmount)
      .field("decreaseFactor", &CameraShake::decreaseFactor)
      .field("originPos", &CameraShake::originPos)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
