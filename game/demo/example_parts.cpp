/*
 * Three small components that show the usual ways to use the engine: a counter mirrored in the
 * store, a drag by pointer events, and a trigger that starts a timed routine. They share no state;
 * the scene sets their references and options through the fields registered at the end.
 */
#include "game/demo/example_parts.h"

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/store/store.h"

namespace pz::example {

void ExampleCounter::start() { count = store().getInt(key); }

void ExampleCounter::update() {
  // Writes count back on each update, so a value stored under this key by other code is
  // overwritten. Change count instead.
  store().setInt(key, count);
  if (auto* l = label.component<Label>()) l->text = std::to_string(count);
}

void ExampleCounter::tap() { ++count; }

void ExampleDrag::onPointerDown(const PointerEvent& e) {
  Vec3 p = world().worldPosition(gameObject());
  // Object minus pointer: an object at x 3 grabbed at 2.5 gives 0.5, and a drag to 4 then puts it
  // at 4.5. Without it the object would jump to the pointer.
  offset = {p.x - e.world.x, p.y - e.world.y, 0};
}

void ExampleDrag::onPointerDrag(const PointerEvent& e) {
  Vec3 p = world().worldPosition(gameObject());
  // Keeps the object's own z, so dragging does not change its depth.
  world().setWorldPosition(gameObject(), {e.world.x + offset.x, e.world.y + offset.y, p.z});
}

void ExampleGoal::onTriggerEnter(ObjRef other) {
  // Objects with another tag neither count as hits nor start a cheer.
  if (other.tag() != "piece") return;
  ++hits;
  done.setActive(true);
  startRoutine(cheer());
}

Routine ExampleGoal::cheer() {
  co_await seconds(delay);
  done.setActive(false);
}

namespace {
const bool registered = [] {
  ClassBuilder<ExampleCounter>("ExampleCounter")
      .base<Component>()
      .field("label", &ExampleCounter::label)
      .field("key", &ExampleCounter::key)
      .field("count", &ExampleCounter::count)
      .handler("tap", &ExampleCounter::tap)
      .add();
  ClassBuilder<ExampleDrag>("ExampleDrag").base<Component>().field("offset", &ExampleDrag::offset).add();
  ClassBuilder<ExampleGoal>("ExampleGoal")
      .base<Component>()
      .field("done", &ExampleGoal::done)
      .field("delay", &ExampleGoal::delay)
      .field("hits", &ExampleGoal::hits)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz::example
