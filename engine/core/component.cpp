/*
 * Forwards a component's routine calls and service lookups to the world it belongs to, and words
 * its warnings.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace pz {

// A scratch component (behind an empty reference) belongs to no world: it runs nothing.
void Component::startRoutine(Routine r) {
  if (world_) world_->startRoutine(*this, std::move(r));
}
void Component::stopAllRoutines() {
  if (world_) world_->stopRoutines(*this);
}
int Component::routineCount() const { return world_ ? world_->routineCount(*this) : 0; }

// Unlike the routine calls, these have no fallback for a scratch component: they need one that is
// already in a world.
Store& Component::store() const { return *world_->services().store; }
Input& Component::input() const { return *world_->services().input; }
const Time& Component::time() const { return *world_->services().time; }
AudioSystem& Component::audio() const { return *world_->services().audio; }

// Without class info the name is still printable, which warn relies on.
std::string Component::name() const { return info_ ? info_->name : "?"; }

void Component::warn(const std::string& what) const {
  log().warning(name() + " on '" + object_.name() + "': " + what);
}

}  // namespace pz
