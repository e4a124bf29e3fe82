#pragma once
// A loaded scene: the object tree, its components, and the routines they own.
// Objects and components live in generational slots; walks over them take a snapshot,
// so what a callback creates joins at the next walk and what it destroys leaves at
// the end of the frame.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace pz {

class Store;
class Input;
class AudioSystem;

// What the program running the engine hands every component of its worlds (the game's own
// context); the engine keeps it and never looks inside.
struct HostContext {
  virtual ~HostContext() = default;
};

// What a world's components reach outside the scene. Owned by the engine.
struct WorldServices {
  Store* store = nullptr;
  Input* input = nullptr;
  Time* time = nullptr;
  AudioSystem* audio = nullptr;
  std::mt19937* random = nullptr;
  // Asks for a scene load at the end of the frame.
  std::function<void(const std::string&)> loadScene;
  std::shared_ptr<HostContext> host;
};

class World {
 public:
  explicit World(WorldServices services = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const WorldServices& services() const { return services_; }
  std::string sceneName;

  // --- objects
  ObjRef create(const std::string& name, ObjRef parent = {});
  Object* get(ObjRef r) const;
  // Hides the object now and frees it (and its subtree) at the end of the frame.
  void destroy(ObjRef r);
  void setActive(ObjRef r, bool on);
  void setParent(ObjRef child, ObjRef parent);
  // Shown objects only; null when none.
  ObjRef find(const std::string& name) const;
  // Whether obj is ancestor or lies below it; never inside a null ancestor.
  bool isInside(ObjRef obj, ObjRef ancestor) const;
  // Every object, shown or not, in tree order.
  std::vector<ObjRef> allObjects() const;
  const std::vector<ObjRef>& roots() const { return roots_; }
  // Copies a subtree with its components; references inside it point into the copy.
  ObjRef spawn(ObjRef source, ObjRef parent = {}, bool keepParent = true);
  int liveCopies(ObjRef source) const;

  Vec3 worldPosition(ObjRef r) const;
  void setWorldPosition(ObjRef r, Vec3 p);
  Vec3 worldScale(ObjRef r) const;
  float worldRotation(ObjRef r) const;

  // --- components
  Component* addComponent(ObjRef obj, const std::string& className);
  template <class T>
  T* addComponent(ObjRef obj) {
    return static_cast<T*>(addComponent(obj, T::className()));
  }
  Component* component(SlotId id) const;
  template <class T>
  T* componentOf(ObjRef obj) const;
  std::vector<Component*> componentsOf(ObjRef obj) const;
  // Every live component, in creation order.
  std::vector<Component*> allComponents() const;
  // The first live component of class T in creation order, or null (no list is built).
  template <class T>
  T* firstOf() const {
    for (SlotId id : comp_order_)
      if (auto* t = dynamic_cast<T*>(component(id))) return t;
    return nullptr;
  }
  // Counts components ever added: a cache of "all components of a kind" is stale when it moved.
  uint64_t componentsAdded() const { return components_added_; }
  // Changes whenever an object is made, freed, moved to another parent, shown or hidden, or
  // given a component; unique across worlds. What is cached of the shown tree is stale
  // when it moved. (Fields that any code may write, like layer or position, do not count.)
  uint64_t treeEpoch() const { return tree_epoch_; }

  // --- frame phases (called by the engine in this order)
  void startPending();                      // start() for newly visible components
  void fixedUpdate();
  void update();
  void runRoutines();                       // resumes routines waiting for time or a frame
  void lateUpdate();
  void runEndOfFrameRoutines();
  void flushDestroyed();                    // frees what was destroyed this frame

  // --- routines
  void startRoutine(Component& owner, Routine r);
  void stopRoutines(const Component& owner);
  int routineCount(const Component& owner) const;
  int routineCount() const;

 private:
  struct ObjSlot {
    uint32_t generation = 1;
    std::unique_ptr<Object> obj;
  };
  struct CompSlot {
    uint32_t generation = 1;
    std::unique_ptr<Component> comp;
  };
  struct RoutineEntry {
    SlotId owner;
    Routine::Handle handle;
    bool running = false;
    bool dead = false;
  };

  SlotId allocObject();
  SlotId allocComponent(std::unique_ptr<Component> c);
  void refreshVisible(Object& o, bool parentVisible);
  void onHidden(Object& o);
  void attachComponent(Object& o, std::unique_ptr<Component> c, const ClassInfo* info);
  void freeObject(ObjRef r);
  void resume(size_t index);
  void runRoutinePhase(bool endOfFrame);
  void collectDeadRoutines();
  template <class F>
  void walk(F&& call);  // visible, enabled, started components, in snapshot order

  WorldServices services_;
  std::vector<ObjSlot> objects_;
  std::vector<uint32_t> free_objects_;
  std::vector<CompSlot> components_;
  std::vector<uint32_t> free_components_;
  std::vector<SlotId> comp_order_;  // creation order of live components
  std::vector<SlotId> unstarted_;  // in comp_order_'s order
  // Started components by creation order: the walks visit only these, not a stage's
  // thousands of hidden ones that never started.
  std::vector<std::pair<uint64_t, SlotId>> started_;
  uint64_t next_order_ = 0;
  void markStarted(Component& c);
  std::vector<SlotId> waiting_;    // unstarted, shown but disabled at the last scan
  uint64_t components_added_ = 0;
  uint64_t tree_epoch_ = 0;
  void treeChanged();
  uint64_t shown_epoch_ = 0;       // bumped when an object is shown or a component added
  uint64_t scanned_epoch_ = ~uint64_t(0);
  std::vector<ObjRef> roots_;
  std::vector<ObjRef> pending_destroy_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineClock clock_;
  Time own_time_;  // used when no engine supplies one (unit tests)
  ObjRef templates_;  // hidden holder of spawn-only templates
 public:
  // Objects kept only to be copied: children of this hidden holder.
  ObjRef templateHolder();
};

template <class T>
T* World::componentOf(ObjRef obj) const {
  Object* o = get(obj);
  if (!o) return nullptr;
  for (SlotId id : o->components()) {
    Component* c = component(id);
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
T* ObjRef::component() const {
  return world_ ? world_->componentOf<T>(*this) : nullptr;
}

template <class T>
CRef<T>::CRef(T* c) {
  if (c) {
    world_ = &c->world();
    id_ = c->id();
  }
}

template <class T>
T* CRef<T>::get() const {
  if (!world_) return nullptr;
  return dynamic_cast<T*>(world_->component(id_));
}

void warnNullComponent(const char* cls);

template <class T>
T* CRef<T>::operator->() const {
  if (T* t = get()) return t;
  warnNullComponent(T::className());
  // One scratch per type, made once: `ref->f(ref->x)` must not free the object mid-call.
  static thread_local std::unique_ptr<T> scratch = std::make_unique<T>();
  return scratch.get();
}

}  // namespace pz
