// Target resolution: CLASS, @NAME, tag: and button: targets, their .FIELD and /CLASS
// steps, and the fields they end on.
#include <cmath>
#include <functional>

#include "app/play/file_run.h"
#include "engine/core/parts/button.h"

namespace pz::play {

// Exact class matches win over derived ones: with one component of the class itself and two of
// subclasses, the list holds just the first, and subclasses come back only when no exact match
// exists. The order is that of allComponents(), and an empty list means nothing fits.
std::vector<Component*> FileRun::componentsOfClass(const std::string& cls) {
  std::vector<Component*> exact, derived;
  for (Component* c : world().allComponents()) {
    // An object waiting to be destroyed no longer counts, so a script cannot land on a component
    // that is about to go.
    if (c->gameObject().get() && c->gameObject().get()->pendingDestroy()) continue;
    if (c->classInfo().name == cls)
      exact.push_back(c);
    else if (c->classInfo().isA(cls))
      derived.push_back(c);
  }
  return exact.empty() ? derived : exact;
}

namespace {

// A field's value as a script sees it: flags are 0 or 1, scene data its JSON text.
struct AsVal {
  Val operator()(int v) const { return Val::num(v); }
  Val operator()(float v) const { return Val::num(v); }
  Val operator()(bool v) const { return Val::num(v ? 1 : 0); }
  Val operator()(const std::string& v) const { return Val::str(v); }
  Val operator()(const Vec3& v) const { return Val::vector(v); }
  Val operator()(const ObjRef& r) const { return Val::object(r ? r : ObjRef{}); }
  Val operator()(const CRef<Component>& r) const { return Val::component(r.get()); }
  // dump() gives the compact form with object keys sorted, and a JSON string keeps its quotes, so
  // a script has to compare against that exact text.
  Val operator()(const nlohmann::json& j) const { return Val::str(j.dump()); }
};

// A script's value for a field, picked by the type of what the field holds now.
struct ForField {
  const Val& v;
  const std::string& name;

  void need(bool ok, const char* what) const {
    if (!ok) throw ScriptError{"." + name + " takes " + what + ", not " + v.show()};
  }
  FieldValue operator()(int) const {
    need(v.kind == Val::Kind::Number, "a number");
    // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes
    // -3.
    return int(std::lround(v.number));
  }
  FieldValue operator()(float) const {
    need(v.kind == Val::Kind::Number, "a number");
    return float(v.number);
  }
  FieldValue operator()(bool) const {
    need(v.kind == Val::Kind::Number, "0 or 1");
    return v.number != 0;
  }
  FieldValue operator()(const std::string&) const {
    need(v.kind == Val::Kind::Text, "a text");
    return v.text;
  }
  FieldValue operator()(const Vec3&) const {
    need(v.kind == Val::Kind::Vector, "a vector");
    return v.vec;
  }
  template <class Reference>
  FieldValue operator()(const Reference&) const {
    throw ScriptError{"." + name + " is a reference; set takes numbers, flags and texts"};
  }
};

}  // namespace

Val FileRun::fieldOf(Component& c, const std::string& name) {
  const FieldInfo* f = c.classInfo().field(name);
  if (!f) throw ScriptError{c.name() + " has no field " + name};
  return std::visit(AsVal{}, f->get(c));
}

// Finds the component, converts the value to the type the field holds now, and writes last, so a
// throw on the way leaves the field as it was.
void FileRun::setFieldValue(const MemberRef& m, const Val& v) {
  Val owner = resolve(m.owner);
  Component* c = nullptr;
  if (owner.kind == Val::Kind::Component)
    c = owner.comp;
  else if (owner.kind == Val::Kind::Object && owner.obj)
    for (Component* oc : world().componentsOf(owner.obj))
      if (oc->classInfo().field(m.name)) {
        // The first component with such a field wins, as in step(), so a set and a read of the
        // same target reach the same component.
        c = oc;
        break;
      }
  if (!c) throw ScriptError{"nothing to set ." + m.name + " on"};
  const FieldInfo* f = c->classInfo().field(m.name);
  if (!f) throw ScriptError{c->name() + " has no field " + m.name};
  FieldValue next = std::visit(ForField{v, m.name}, f->get(*c));
  if (auto* text = std::get_if<std::string>(&next)) {
    if (std::string why = f->refuse(*text); !why.empty())
      throw ScriptError{c->name() + "." + m.name + ": " + why};
  }
  f->set(*c, std::move(next));
}

Component* FileRun::classOnObject(ObjRef obj, const std::string& cls) {
  for (Component* c : world().componentsOf(obj))
    if (c->classInfo().isA(cls)) return c;
  return nullptr;
}

Val FileRun::resolveClass(const Target& t) {
  std::vector<Component*> list = componentsOfClass(t.name);
  // Separates a misspelled class from a known one that has no component in the scene, which gets
  // its own message below.
  if (!ClassRegistry::get().find(t.name) && list.empty())
    throw ScriptError{"no class named " + t.name};
  if (t.match) {
    std::vector<Component*> kept;
    for (Component* c : list)
      if (literalMatches(t.match->value, fieldOf(*c, t.match->field))) kept.push_back(c);
    list = kept;
  }
  std::string what = t.name + (t.match ? "[" + t.match->field + "=...]" : "");
  if (list.empty()) throw ScriptError{"no " + what + " component in scene " + world().sceneName};
  // Two fits are an error and not a choice of the first; a script can narrow the target with
  // [FIELD=VALUE].
  if (list.size() > 1)
    throw ScriptError{what + " matches " + std::to_string(list.size()) + " components"};
  return Val::component(list[0]);
}

// ButtonOf looks through all objects for a button bound to a handler on one given component; the
// other kind leaves owner null and looks only under the object in t.within. The result is the
// object holding the button, not the Button itself.
Val FileRun::resolveButton(const Target& t) {
  Component* owner = nullptr;
  std::vector<ObjRef> pool;
  if (t.kind == TargetKind::ButtonOf) {
    Val o = resolve(*t.owner);
    if (o.kind != Val::Kind::Component || !o.comp)
      throw ScriptError{"button:" + t.name + " needs a component"};
    owner = o.comp;
    // Checked first so that a misspelled handler is a ScriptError, while a button that cannot be
    // found is a Failure.
    if (!owner->classInfo().handler(t.name))
      throw ScriptError{owner->name() + " has no handler " + t.name};
    pool = world().allObjects();
  } else {
    pool = subtree(resolveObject(*t.within));
  }
  for (ObjRef r : pool) {
    if (!r.get()->visible()) continue;
    for (Component* c : world().componentsOf(r))
      if (auto* b = dynamic_cast<Button*>(c); b && b->enabled && b->boundTo(t.name, owner))
        return Val::object(r);
  }
  throw Failure{"expected a visible button bound to " + t.name + ", found none"};
}

Val FileRun::resolveBase(const Target& t) {
  switch (t.kind) {
    case TargetKind::Class:
      return resolveClass(t);
    case TargetKind::Object: {
      std::vector<ObjRef> found;
      for (ObjRef r : world().allObjects())
        if (r.name() == t.name && !r.get()->pendingDestroy()) found.push_back(r);
      if (found.empty()) throw ScriptError{"no object named " + t.name};
      if (found.size() > 1)
        throw ScriptError{"@" + t.name + " matches " + std::to_string(found.size()) + " objects"};
      return Val::object(found[0]);
    }
    case TargetKind::Tag: {
      std::vector<ObjRef> pool =
          t.within ? subtree(resolveObject(*t.within)) : world().allObjects();
      // Tags may repeat: the first visible object wins, and the first hidden one is kept as a
      // fallback. With hidden A, visible B and visible C in that order, the result is B; with only
      // A, it is A.
      ObjRef hidden;
      for (ObjRef r : pool) {
        if (r.tag() != t.name) continue;
        if (r.get()->visible()) return Val::object(r);
        if (!hidden) hidden = r;
      }
      if (!hidden) throw ScriptError{"no object tagged " + t.name};
      return Val::object(hidden);
    }
    case TargetKind::ButtonOf:
    case TargetKind::ButtonIn:
      return resolveButton(t);
  }
  return {};
}

Val FileRun::resolve(const Target& t) {
  Val v = resolveBase(t);
  // Each step starts from the last result, so a field holding a reference can be followed further;
  // with an empty path the base value is the answer.
  for (const PathStep& s : t.path) v = step(v, s);
  return v;
}

Val FileRun::step(const Val& v, const PathStep& s) {
  // Has to come before the branches below, which use the object or component without another null
  // test.
  if (v.isNullRef()) throw Failure{"cannot follow ." + s.name + " of a null reference"};
  if (s.kind == StepKind::Component) {
    ObjRef obj = v.kind == Val::Kind::Object ? v.obj : v.comp->gameObject();
    Component* c = classOnObject(obj, s.name);
    if (!c) throw ScriptError{"@" + obj.name() + " has no " + s.name + " component"};
    return Val::component(c);
  }
  if (v.kind == Val::Kind::Component) return fieldOf(*v.comp, s.name);
  if (v.kind == Val::Kind::Object) {
    for (Component* c : world().componentsOf(v.obj))
      if (c->classInfo().field(s.name)) return fieldOf(*c, s.name);
    throw ScriptError{"no component on @" + v.obj.name() + " has a field " + s.name};
  }
  throw ScriptError{"." + s.name + " follows a value that has no fields"};
}

ObjRef FileRun::resolveObject(const Target& t) {
  Val v = resolve(t);
  if (v.kind == Val::Kind::Component) return v.comp ? v.comp->gameObject() : ObjRef();
  if (v.kind == Val::Kind::Object && v.obj) return v.obj;
  if (v.isNullRef()) throw Failure{"expected an object, found null"};
  throw ScriptError{"expected an object, found the value " + v.show()};
}

// Lists the root and then its descendants depth first, each parent before its children. Callers
// take the first fit, so this order decides which tag or button wins; an empty root gives an empty
// list.
std::vector<ObjRef> FileRun::subtree(ObjRef root) {
  std::vector<ObjRef> out;
  std::function<void(ObjRef)> add = [&](ObjRef r) {
    Object* o = r.get();
    if (!o) return;
    out.push_back(r);
    for (ObjRef c : o->children()) add(c);
  };
  add(root);
  return out;
}

// An object is not accepted in place of its component, so @NAME needs a /CLASS step here, unlike
// resolveObject(), which goes from a component to its object.
Component* FileRun::resolveComponent(const Target& t) {
  Val v = resolve(t);
  if (v.kind == Val::Kind::Component && v.comp) return v.comp;
  if (v.isNullRef()) throw Failure{"expected a component, found null"};
  throw ScriptError{"expected a component, found " + v.show()};
}

}  // namespace pz::play
