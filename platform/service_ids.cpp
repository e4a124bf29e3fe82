/*
 * Finds identifiers by scanning the list; the returned pointers lead into it and are valid only
 * while this object lives and is not reassigned.
 */
#include "platform/service_ids.h"

namespace pz {

const ServiceId* ServiceIds::find(const std::string& name) const {
  // With duplicate names the first one wins.
  for (const ServiceId& id : ids_)
    if (id.name == name) return &id;
  return nullptr;
}

const ServiceId* ServiceIds::find(const std::string& name, ServiceIdKind kind) const {
  const ServiceId* id = find(name);
  return id && id->kind == kind ? id : nullptr;
}

std::vector<const ServiceId*> ServiceIds::of(ServiceIdKind kind) const {
  std::vector<const ServiceId*> out;
  for (const ServiceId& id : ids_)
    if (id.kind == kind) out.push_back(&id);
  return out;
}

}  // namespace pz
