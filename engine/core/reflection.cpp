#include "engine/core/reflection.h"

#include <cassert>

namespace pz {

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* ClassInfo::handler(const std::string& n) const {
  for (const auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

bool ClassInfo::isA(const std::string& cls) const {
  if (cls.empty() || cls == name || cls == "Component") return true;
  for (const auto& b : bases)
    if (b == cls) return true;
  return false;
}

ClassRegistry& ClassRegistry::get() {
  static ClassRegistry r;
  return r;
}

ClassInfo& ClassRegistry::add(ClassInfo info) {
  assert(!classes_.count(info.name) && "component class registered twice");
  auto name = info.name;
  return classes_[name] = std::move(info);
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace pz
