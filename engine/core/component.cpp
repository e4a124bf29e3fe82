#include "engine/core/component.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace pz {

void Component::startRoutine(Routine r) { world_->startRoutine(*this, std::move(r)); }
void Component::stopAllRoutines() { world_->stopRoutines(*this); }
int Component::routineCount() const { return world_->routineCount(*this); }

Store& Component::store() const { return *world_->services().store; }
Input& Component::input() const { return *world_->services().input; }
const Time& Component::time() const { return *world_->services().time; }
AudioSystem& Component::audio() const { return *world_->services().audio; }

std::string Component::name() const { return info_ ? info_->name : "?"; }

void Component::warn(const std::string& what) const {
  log().warning(name() + " on '" + object_.name() + "': " + what);
}

}  // namespace pz
