/*
 * Registers the demo's components and gives its two levels their constants. Both levels take their
 * row from the level table by number, and levelFields binds the members they share before each
 * adds its own. The other parts work on references set in the scene: a tab switches sections, a
 * label reads a field through the class's reflection data, and a button shakes the camera.
 */
#include "game/demo/components_demo_parts.h"

#include <cstdio>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "game/core/click.h"
#include "game/services/camera_shake.h"

namespace pz {

namespace {
// A number outside the table, such as 0 or 81, falls back to row 2, so the returned reference
// always has a row behind it.
const LevelRow& rowOf(int level) {
  const LevelRow* r = levelByNumber(level);
  return r ? *r : *levelByNumber(2);
}

// Turns a field's value into text. The type tag decides the cast, so the field description must
// come from this component's own class. A vector shows x and y with two decimals: 1.5, 2, 9
// becomes "1.50, 2.00". Types without a case give "?".
std::string show(const FieldInfo& f, Component& c) {
  void* p = f.address(c);
  char buf[64];
  switch (f.type) {
    case FieldType::Int:
      return std::to_string(*static_cast<int*>(p));
    case FieldType::Bool:
      return *static_cast<bool*>(p) ? "yes" : "no";
    case FieldType::Float:
      std::snprintf(buf, sizeof buf, "%.2f", double(*static_cast<float*>(p)));
      return buf;
    case FieldType::Vec3: {
      Vec3 v = *static_cast<Vec3*>(p);
      std::snprintf(buf, sizeof buf, "%.2f, %.2f", double(v.x), double(v.y));
      return buf;
    }
    case FieldType::String:
      return *static_cast<std::string*>(p);
    default:
      return "?";
  }
}

// Binds the Level members for either demo level. C needs a level field and a static reflect; the
// caller must still call add, after any fields of its own.
template <class C>
void levelFields(ClassBuilder<C>& b) {
  b.template base<Component>().alias("Level");
  b.field("level", &C::level)
      .field("X", &Level::X)
      .field("V", &Level::V)
      .field("Number", &Level::Number)
      .field("root", &Level::root)
      .field("panel", &Level::panel)
      .field("lights", &Level::lights)
      .field("prompt", &Level::prompt)
      .field("Boosting", &Level::Boosting)
      .field("hint", &Level::hintFlag)
      .handler("prompt1", &Level::prompt1)
      .handler("BT1", &Level::BT1)
      .handler("next", &Level::next);
  C::reflect(b);
}
}  // namespace

const LevelRow& DemoShakeLevel::row() const {
  return rowOf(level);
}
const LevelRow& DemoZoomLevel::row() const {
  return rowOf(level);
}

void DemoTab::open() {
  playClick(world());
  // The loop runs over a copy of the child list, so a change to that list while sections are
  // switched cannot upset it.
  if (Object* o = sections.get())
    for (ObjRef s : std::vector<ObjRef>(o->children())) s.setActive(s == section);
}

// Reads the field anew on each update, so it needs no signal when the value changes. With no
// source or no label the old text stays; a field name the class lacks shows as "?".
void FieldLabel::update() {
  Component* c = source.get();
  Label* l = gameObject().component<Label>();
  if (!c || !l) return;
  const FieldInfo* f = c->classInfo().field(field);
  l->text = prefix + (f ? show(*f, *c) : "?");
}

void DemoJolt::jolt() {
  playClick(world());
  shakeMainCamera(world());
}

namespace {
// The lambda runs when this global is initialised, and that is what registers the classes.
const bool registered = [] {
  ClassBuilder<DemoShakeLevel> shake("DemoShakeLevel");
  levelFields(shake);
  shake.field("cube", &ShakeLevel::cube)
      .field("cube1", &ShakeLevel::cube1)
      .field("fish", &ShakeLevel::fish)
      .field("b16", &ShakeLevel::b16)
      .handler("latch", &DemoShakeLevel::latch)
      .add();
  ClassBuilder<DemoZoomLevel> zoom("DemoZoomLevel");
  levelFields(zoom);
  zoom.add();
  ClassBuilder<DemoTab>("DemoTab")
      .base<Component>()
      .field("section", &DemoTab::section)
      .field("sections", &DemoTab::sections)
      .handler("open", &DemoTab::open)
      .add();
  ClassBuilder<FieldLabel>("FieldLabel")
      .base<Component>()
      .field("source", &FieldLabel::source)
      .field("field", &FieldLabel::field)
      .field("prefix", &FieldLabel::prefix)
      .check([](FieldLabel& f) -> std::string {
        // An empty string means the check passed. A label without a source passes too; the
        // complaint is for a source that lacks the named field.
        Component* c = f.source.get();
        if (c && !c->classInfo().field(f.field)) return c->name() + " has no field " + f.field;
        return "";
      })
      .add();
  ClassBuilder<DemoJolt>("DemoJolt").base<Component>().handler("jolt", &DemoJolt::jolt).add();
  return true;
}();
}  // namespace

}  // namespace pz
