// More of stage 1's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const std::vector<ButtonLevelRow>& rows() {
  static const std::vector<ButtonLevelRow> table = {
      {"l16", 4, 1, true, {}},  // the snail riding a rocket wins the race
      {"l18", 6, 5, true, {}},  // the Sun is the star closest to us
  };
  return table;
}

const bool registered = [] {
  ButtonLevel::registerTable(rows());
  return true;
}();

}  // namespace
}  // namespace pz
