// Stage 2's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const std::vector<ButtonLevelRow>& rows() {
  // S2l8 and S2l10 show only b1 and b4; the handlers between them answer wrong.
  static const std::vector<ButtonLevelRow> table = {
      {"S2l1", 3, 3, true, {}},
      {"S2l2", 3, 2, true, {}},
      {"S2l8", 4, 4, true, {}},
      {"S2l10", 4, 4, true, {}},
  };
  return table;
}

const bool registered = [] {
  ButtonLevel::registerTable(rows());
  return true;
}();

}  // namespace
}  // namespace pz
