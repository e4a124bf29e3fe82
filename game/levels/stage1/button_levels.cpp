// Stage 1's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const std::vector<ButtonLevelRow>& rows() {
  static const std::vector<ButtonLevelRow> table = {
      {"l1", 3, 3, true, {}},
      {"l2", 3, 2, true, {}},
      {"l8", 6, 4, true, {5, 6}},
      {"l10", 4, 4, true, {}},
  };
  return table;
}

const bool registered = [] {
  ButtonLevel::registerTable(rows());
  return true;
}();

}  // namespace
}  // namespace pz
