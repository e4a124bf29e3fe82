// Stage 1's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const std::vector<ButtonLevelRow>& rows() {
  static const std::vector<ButtonLevelRow> table = {
      {"l1", 3, 3, true, {}},
  };
  return table;
}

const bool registered = [] {
  ButtonLevel::registerTable(rows());
  return true;
}();

}  // namespace
}  // namespace pz
