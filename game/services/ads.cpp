/*
 * Fills gameId from the service settings at construction, then hands the field's current value to
 * the advertising SDK at start.
 */
#include "game/services/ads.h"

#include "game/services/service_config.h"
#include "platform/adverts.h"

namespace pz {

ADS::ADS() : gameId(serviceConfig().advertsGameId) {}

void ADS::start() {
  adverts().initialize(gameId);
}

namespace {
const bool registered = [] {
  ClassBuilder<ADS>("ADS").base<Component>().field("gameId", &ADS::gameId).add();
  return true;
}();
}  // namespace

}  // namespace pz
