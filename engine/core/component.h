#pragma once
// Base of every scene component: engine parts (images, labels, bodies) and game scripts.
#include <cassert>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"

namespace pz {

class World;
class Store;
class Input;
struct Time;
class AudioSystem;

struct PointerEvent {
  Vec2 screen;  // logical pixels, origin top left
  Vec3 world;   // on the z = 0 plane through the main camera
};

// Declares a component class: its reflected name and how to copy it for spawning.
#define PZ_COMPONENT(Name)                                                        \
  PZ_CLASS(Name)                                                                  \
  std::unique_ptr<::pz::Component> clone() const override {                       \
    return std::make_unique<Name>(*this);                                         \
  }

class Component {
 public:
  Component() = default;
  // Copies carry the fields but not the identity or the start state.
  Component(const Component& o) : enabled(o.enabled), info_(o.info_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;
  static const char* className() { return "Component"; }
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("enabled", &Component::enabled);
  }
  virtual std::unique_ptr<Component> clone() const = 0;

  // Callbacks, all optional. start runs once, on the first frame the object is visible.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onTriggerEnter(ObjRef other) {}
  virtual void onTriggerExit(ObjRef other) {}
  virtual void onCollisionEnter(ObjRef other) {}
  // Engine parts that own outside resources (bodies, sounds) release them here.
  virtual void onDestroy() {}
  // Whether the pointer can land on this object through this component, and where.
  virtual bool hitTest(Vec3 worldPoint) const { return false; }

  // Starts a routine owned by this component. Does nothing (with a warning) while the
  // object is not visible.
  void startRoutine(Routine r);
  // Ends every routine this component owns.
  void stopAllRoutines();
  int routineCount() const;

  ObjRef gameObject() const { return object_; }
  World& world() const { return *world_; }
  Store& store() const;
  Input& input() const;
  const Time& time() const;
  AudioSystem& audio() const;
  const ClassInfo& classInfo() const { return *info_; }
  std::string name() const;  // the reflected class name
  // The row of type R the class was made from (see ClassBuilder::row); a class without one
  // is a programming error.
  template <class R>
  const R& classRow() const {
    const R* r = info_->row<R>();
    assert(r && "a class without the row its component reads");
    return *r;
  }
  bool started() const { return started_; }
  SlotId id() const { return id_; }
  // Writes a warning naming this component (class and object).
  void warn(const std::string& what) const;

  bool enabled = true;

 private:
  friend class World;
  World* world_ = nullptr;
  ObjRef object_;
  SlotId id_;
  const ClassInfo* info_ = nullptr;
  bool started_ = false;
  uint64_t order_ = 0;  // creation order in its world: walks visit components by it
};

}  // namespace pz

// Handles' template members need the world; every user of a component gets them.
#include "engine/core/world.h"
