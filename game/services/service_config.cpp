/*
 * Holds one process-wide copy of the service settings, replaced as a whole by the setter and the
 * reset.
 */
#include "game/services/service_config.h"

#include "game/settings.h"

namespace pz {

namespace {
ServiceConfig fromSettings(const Settings& s) {
  return {s.advertsGameId, s.storePage, s.packageId};
}

ServiceConfig& current() {
  // Built on first use, so a read before any set still finds the defaults.
  static ServiceConfig config = fromSettings(Settings{});
  return config;
}
}  // namespace

const ServiceConfig& serviceConfig() {
  return current();
}

void setServiceConfig(const Settings& settings) {
  current() = fromSettings(settings);
}

void resetServiceConfig() {
  current() = fromSettings(Settings{});
}

}  // namespace pz
