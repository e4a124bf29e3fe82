/*
 * Registers the level class under the name l11 during static initialization.
 */
#include "game/levels/stage1/l11.h"

namespace pz {
namespace {
const bool registered = [] {
  Level::registerLevel<l11>("l11");
  return true;
}();
}  // namespace
}  // namespace pz
