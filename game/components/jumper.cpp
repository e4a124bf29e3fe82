/*
 * Looks up the Body once at start and pushes it by `force` on a frame where space goes down; with
 * no Body it warns at start and the key does nothing.
 */
#include "game/components/jumper.h"

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace pz {

void Jumper::start() {
  player_ = CRef<Body>(gameObject().component<Body>());
  if (!player_) warn("has no Body on its object to jump with");
}

void Jumper::update() {
  if (!input().keyDown("space")) return;
  if (Body* b = player_.get()) b->addImpulse({0, force, 0});
}

namespace {
const bool registered = [] {
  for (const char* name : {"jump", "S2jump"})
    ClassBuilder<Jumper>(name)
        .base<Component>()
        .alias("Jumper")
        .field("force", &Jumper::force)
        .add();
  return true;
}();
}  // namespace

}  // namespace pz
