#pragma once
// The service settings game components read: the advertising identifier and the store
// links. Set from assets/settings.json when the services are installed; the settings'
// defaults until then.
#include <string>

namespace pz {

struct Settings;

struct ServiceConfig {
  std::string advertsGameId;
  std::string storePage;  // the game's page in the store (share texts)
  std::string packageId;  // the store app's rating link carries it
  // The store app's own link to the game's page.
  std::string storeAppLink() const { return "market://details?id=" + packageId; }
};

const ServiceConfig& serviceConfig();
// Takes the values from the settings.
void setServiceConfig(const Settings& settings);
// Back to the settings' defaults.
void resetServiceConfig();

}  // namespace pz
