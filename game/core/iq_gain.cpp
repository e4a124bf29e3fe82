#include "game/core/iq_gain.h"

#include <string>

#include "engine/core/parts/visuals.h"
#include "game/i18n/localization.h"

namespace pz {

void IqGain::show(int was, int now) {
  before = was;
  after = now;
  auto* label = gameObject().component<Label>();
  // Switched off where the panel's line says something of its own (the end of a stage).
  if (!label || !enabled) return;
  label->text = now > was ? translate(world(), "^IQGain", {std::to_string(was), std::to_string(now)})
                          : translate(world(), "^IQCounted", {std::to_string(now)});
}

namespace {
const bool registered = [] {
  ClassBuilder<IqGain>("IqGain").base<Component>().field("before", &IqGain::before).field("after", &IqGain::after).add();
  return true;
}();
}  // namespace

}  // namespace pz
