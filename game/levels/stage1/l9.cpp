/*
 * Registers l9 by name while static objects are being initialized.
 */
#include "game/levels/stage1/l9.h"

namespace pz {
namespace {
const bool registered = [] {
  Level::registerLevel<l9>("l9");
  return true;
}();
}  // namespace
}  // namespace pz
