#include "game/services/no_ads.h"

namespace pz {

namespace {
const bool registered = [] {
  ClassBuilder<NoADS>("NoADS").base<Component>().handler("NoADS", &NoADS::NoADS_).add();
  return true;
}();
}  // namespace

}  // namespace pz
