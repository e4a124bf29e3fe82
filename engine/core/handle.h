#pragma once
// Generational handles: fields that refer to objects or components hold these, never
// raw pointers. A destroyed target reads as null, and using a null handle is a logged
// no-op rather than a crash.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace pz {

class World;
class Object;
class Component;

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  friend bool operator==(SlotId, SlotId) = default;
};

// A reference to a scene object.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(World* world, SlotId id) : world_(world), id_(id) {}

  // The object, or nullptr when the handle is empty or its object was destroyed.
  Object* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool isNull() const { return get() == nullptr; }
  friend bool operator==(const ObjRef& a, const ObjRef& b) { return a.get() == b.get(); }

  // The common operations scripts use; on a null handle they warn and do nothing.
  void setActive(bool on) const;
  bool activeSelf() const;
  bool visible() const;  // shown, with every parent shown
  Vec3 position() const;       // local
  void setPosition(Vec3 p) const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p) const;
  Vec3 scale() const;
  void setScale(Vec3 s) const;
  float rotation() const;  // degrees about z
  void setRotation(float deg) const;
  std::string name() const;
  std::string tag() const;
  // The first component of type T on the object, or nullptr.
  template <class T>
  T* component() const;

  World* world() const { return world_; }
  SlotId id() const { return id_; }

 private:
  Object* checked(const char* what) const;
  World* world_ = nullptr;
  SlotId id_;
};

// A reference to a component of type T (or any component when T is Component).
template <class T>
class CRef {
 public:
  CRef() = default;
  CRef(World* world, SlotId id) : world_(world), id_(id) {}
  explicit CRef(T* c);

  // The component, or nullptr when empty or destroyed.
  T* get() const;
  explicit operator bool() const { return get() != nullptr; }
  // Never null: a missing component yields a scratch instance after logging a warning,
  // so a level that forgot a wire keeps running.
  T* operator->() const;

  World* world() const { return world_; }
  SlotId id() const { return id_; }

 private:
  World* world_ = nullptr;
  SlotId id_;
};

}  // namespace pz
