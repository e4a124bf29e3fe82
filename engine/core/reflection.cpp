/*
 * Gives access by name to the fields and handlers of component classes. ClassBuilder fills a
 * ClassInfo and add() stores it; find() then leads to the class, field() or handler() to an entry,
 * and get() or set() to the value in a live component. Values travel as a FieldValue, whose
 * alternatives must stay in the same order as FieldType, because the type is used as an index.
 */
#include "engine/core/reflection.h"

#include <array>
#include <cassert>

#include "engine/core/parts/visuals.h"

namespace pz {

namespace {

template <std::size_t I>
FieldValue readAs(void* at) {
  return *static_cast<std::variant_alternative_t<I, FieldValue>*>(at);
}

template <std::size_t... I>
constexpr auto readers(std::index_sequence<I...>) {
  // One reader per alternative, in variant order, so get() can turn a runtime type into the right
  // cast by indexing.
  return std::array<FieldValue (*)(void*), sizeof...(I)>{readAs<I>...};
}

}  // namespace

FieldValue FieldInfo::get(Component& c) const {
  static constexpr auto read = readers(std::make_index_sequence<std::variant_size_v<FieldValue>>());
  return read[std::size_t(type)](address(c));
}

bool FieldInfo::set(Component& c, FieldValue value) const {
  // No conversion takes place: an int offered to a Float field is refused, so callers must build
  // the exact alternative.
  if (value.index() != std::size_t(type)) return false;
  std::visit(
      [at = address(c)](auto& v) { *static_cast<std::decay_t<decltype(v)>*>(at) = std::move(v); },
      value);
  return true;
}

std::string FieldInfo::refuse(const std::string& value) const {
  Color parsed;
  switch (text) {
    case TextKind::Any:
      return "";
    case TextKind::ColourOrNone:
      // Only the optional kind accepts an empty text; anything else is then checked as an ordinary
      // colour.
      if (value.empty()) return "";
      [[fallthrough]];
    case TextKind::Colour:
      if (parseColor(value, parsed)) return "";
      return "colours are written #rrggbb or #rrggbbaa, found \"" + value + "\"";
    case TextKind::Word: {
      for (const std::string& w : words)
        if (w == value) return "";
      std::string list;
      for (std::size_t i = 0; i < words.size(); ++i)
        list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
      return name + " is " + list + ", not \"" + value + "\"";
    }
  }
  return "";
}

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
  // An empty name means no restriction. "Component" is accepted outright because the engine's
  // parts call Component::reflect directly, which adds nothing to `bases`.
  if (cls.empty() || cls == name || cls == "Component") return true;
  for (const auto& b : bases)
    if (b == cls) return true;
  return false;
}

ClassRegistry& ClassRegistry::get() {
  // Built on first use, so classes registered from static initialisers find it ready whatever the
  // order of the source files.
  static ClassRegistry r;
  return r;
}

ClassInfo& ClassRegistry::add(ClassInfo info) {
  assert(!classes_.count(info.name) && "component class registered twice");
  auto name = info.name;
  // Map entries keep their address as others are added, so the returned reference and pointers
  // from find() stay valid while more classes register.
  return classes_[name] = std::move(info);
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace pz
