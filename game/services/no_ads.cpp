/*
 * Registers the class and binds the handler name NoADS to the empty decline().
 */
#include "game/services/no_ads.h"

namespace pz {

namespace {
const bool registered = [] {
  ClassBuilder<NoADS>("NoADS").base<Component>().handler("NoADS", &NoADS::decline).add();
  return true;
}();
}  // namespace

}  // namespace pz
