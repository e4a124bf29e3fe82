/*
 * Copies the stored IQ into a label once, at start, so later changes in the store do not show. The
 * label is used without a null test and must be wired, which the registered check reports.
 */
#include "game/menu/iq_display.h"

#include <string>

#include "engine/core/parts/visuals.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace pz {

void IQ::start() {
  iq_score->text = std::to_string(store().getInt(keys::IQ));
}

namespace {
const bool registered = [] {
  ClassBuilder<IQ>("IQ")
      .base<Component>()
      .field("iq_score", &IQ::iq_score)
      .check(
          [](IQ& d) -> std::string { return d.iq_score ? "" : "IQ needs its label in iq_score"; })
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
