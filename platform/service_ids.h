#pragma once
// The game's identifiers at the game service: each has a name the game's code uses
// ("leaderboard_highest_iq_account") and the value the service issued for this game (a
// setting). Clients take names and speak values to the service.
#include <string>
#include <vector>

namespace pz {

enum class ServiceIdKind { Leaderboard, Achievement };

struct ServiceId {
  std::string name;
  std::string value;
  ServiceIdKind kind = ServiceIdKind::Leaderboard;
  std::string title;        // what the service's screens call it
  std::string description;  // what the service's screens say about it
};

class ServiceIds {
 public:
  ServiceIds() = default;
  explicit ServiceIds(std::vector<ServiceId> ids) : ids_(std::move(ids)) {}
  // The identifier of that name, or null.
  const ServiceId* find(const std::string& name) const;
  // The identifier of that name and kind, or null.
  const ServiceId* find(const std::string& name, ServiceIdKind kind) const;
  std::vector<const ServiceId*> of(ServiceIdKind kind) const;
  const std::vector<ServiceId>& all() const { return ids_; }

 private:
  std::vector<ServiceId> ids_;
};

}  // namespace pz
