#pragma once
// Per-class reflection: every component class declares its fields and public handlers
// once. The scene loader wires fields by name, buttons call handlers by name and the
// play-script runner reads and sets both.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"

// Gives a component class its reflected name (used for typed component references).
#define PZ_CLASS(Name) \
 public:               \
  static const char* className() { return #Name; }

namespace pz {

class Component;

// Data: free-form scene data (animation clips) that the class checks itself.
enum class FieldType { Int, Float, Bool, String, Vec3, Object, Component, Data };

// A field's value with its type: the alternative at index FieldType.
using FieldValue = std::variant<int, float, bool, std::string, Vec3, ObjRef, CRef<Component>, nlohmann::json>;

// What a text field holds beyond any text.
enum class TextKind {
  Any,
  Colour,        // #rrggbb or #rrggbbaa
  ColourOrNone,  // a colour, or "" for none
  Word,          // one of FieldInfo::words
};

struct FieldInfo {
  std::string name;
  FieldType type = FieldType::Int;
  // For component references: the class the target must be (or derive from); "" for any.
  std::string refClass;
  // For texts: colours and words are checked by what they are, wherever they are written.
  TextKind text = TextKind::Any;
  std::vector<std::string> words;
  // Address of the field inside a component of this class.
  std::function<void*(Component&)> address;

  FieldValue get(Component& c) const;
  // Writes the value; false (and nothing written) when it is not of the field's type.
  bool set(Component& c, FieldValue value) const;
  // "" when `value` may be this text field's value, else what is wrong with it.
  std::string refuse(const std::string& value) const;
};

struct HandlerInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  // Names this class answers to besides its own (its C++ base classes' names).
  std::vector<std::string> bases;
  // Checks a loaded component's fields; returns "" or what is wrong.
  std::function<std::string(Component&)> check;
  // The table rows a class made from tables stands for, each kept as a pointer to its type,
  // so a component reads its own row without looking its class name up.
  std::vector<std::any> rows;

  // The row of type R this class was made from; null when it has none.
  template <class R>
  const R* row() const {
    for (const std::any& a : rows)
      if (const R* const* r = std::any_cast<const R*>(&a)) return *r;
    return nullptr;
  }
  const FieldInfo* field(const std::string& n) const;
  const HandlerInfo* handler(const std::string& n) const;
  bool isA(const std::string& cls) const;
};

// All registered component classes.
class ClassRegistry {
 public:
  static ClassRegistry& get();
  // Registers a class; a second class of the same name is a programming error.
  ClassInfo& add(ClassInfo info);
  const ClassInfo* find(const std::string& name) const;
  const std::map<std::string, ClassInfo>& all() const { return classes_; }

 private:
  std::map<std::string, ClassInfo> classes_;
};

template <class T>
struct IsCRef : std::false_type {};
template <class T>
struct IsCRef<CRef<T>> : std::true_type {
  using Target = T;
};

// Builds one class's table: ClassBuilder<l12>("l12").field("X", &l12::X).handler("OK", &l12::OK)
template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name, std::function<std::unique_ptr<Component>()> make = nullptr) {
    info_.name = std::move(name);
    info_.create = make ? std::move(make) : [] { return std::unique_ptr<Component>(new C()); };
  }
  template <class Owner, class M>
  ClassBuilder& field(const std::string& name, M Owner::*member) {
    FieldInfo f;
    f.name = name;
    f.address = [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); };
    if constexpr (std::is_same_v<M, int>) f.type = FieldType::Int;
    else if constexpr (std::is_same_v<M, float>) f.type = FieldType::Float;
    else if constexpr (std::is_same_v<M, bool>) f.type = FieldType::Bool;
    else if constexpr (std::is_same_v<M, std::string>) f.type = FieldType::String;
    else if constexpr (std::is_same_v<M, Vec3>) f.type = FieldType::Vec3;
    else if constexpr (std::is_same_v<M, ObjRef>) f.type = FieldType::Object;
    else if constexpr (std::is_same_v<M, nlohmann::json>) f.type = FieldType::Data;
    else if constexpr (IsCRef<M>::value) {
      f.type = FieldType::Component;
      f.refClass = IsCRef<M>::Target::className();
    } else static_assert(sizeof(M) == 0, "unsupported field type");
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A text field holding a colour; `mayBeNone`: "" too, for no colour at all.
  template <class Owner>
  ClassBuilder& colour(const std::string& name, std::string Owner::*member, bool mayBeNone = false) {
    field(name, member);
    info_.fields.back().text = mayBeNone ? TextKind::ColourOrNone : TextKind::Colour;
    return *this;
  }
  // A text field holding one of a few words.
  template <class Owner>
  ClassBuilder& word(const std::string& name, std::string Owner::*member, std::vector<std::string> words) {
    field(name, member);
    info_.fields.back().text = TextKind::Word;
    info_.fields.back().words = std::move(words);
    return *this;
  }
  // A field reached by a function rather than a member (an element of an array).
  ClassBuilder& fieldAt(const std::string& name, FieldType type, std::function<void*(C&)> at) {
    FieldInfo f;
    f.name = name;
    f.type = type;
    f.address = [at](Component& c) { return at(static_cast<C&>(c)); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class Owner>
  ClassBuilder& handler(const std::string& name, void (Owner::*fn)()) {
    info_.handlers.push_back({name, [fn](Component& c) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  // Takes over a base class's fields and handlers: B provides
  // `template <class C> static void reflect(ClassBuilder<C>&)` and `className()`.
  template <class B>
  ClassBuilder& base() {
    info_.bases.push_back(B::className());
    B::reflect(*this);
    return *this;
  }
  // Validation the scene loader runs after wiring the fields.
  ClassBuilder& check(std::function<std::string(C&)> fn) {
    info_.check = [fn](Component& c) { return fn(static_cast<C&>(c)); };
    return *this;
  }
  // Another name the class answers to (the C++ type behind a table of classes).
  ClassBuilder& alias(const std::string& n) {
    info_.bases.push_back(n);
    return *this;
  }
  // The table row this class stands for; it must outlive the registry.
  template <class R>
  ClassBuilder& row(const R& r) {
    info_.rows.emplace_back(&r);
    return *this;
  }
  // The table being built, for classes whose handlers come from a table.
  ClassInfo& info() { return info_; }
  // Adds the class to the registry; returns a token usable as a static initialiser.
  bool add() {
    ClassRegistry::get().add(std::move(info_));
    return true;
  }

 private:
  ClassInfo info_;
};

}  // namespace pz
