#pragma once
// Box2D behind the scene: bodies follow their objects' transforms, dynamic bodies move
// their objects, and contacts reach the components of both objects after each step.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"

class b2Body;
class b2World;

namespace pz {

class Body;
class ContactRecorder;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One step of `dt` seconds: sync bodies from objects, step, write back, deliver contacts.
  void step(float dt);
  int bodyCount() const;

 private:
  void sync();
  void create(Body& b);
  void deliver();

  World& world_;
  std::unique_ptr<b2World> b2_;
  // Which component owns each body. Kept here, not in Box2D's user data, whose pointer-sized
  // field cannot hold a slot id on 32-bit targets (wasm32, older phones).
  std::unordered_map<const b2Body*, SlotId> owners_;
  std::unique_ptr<ContactRecorder> contacts_;
  std::vector<SlotId> bodies_;  // components that own a b2Body
  std::vector<SlotId> all_bodies_;  // every Body component, in creation order
  uint64_t known_components_ = ~uint64_t(0);  // World::componentsAdded() when it was listed
};

// Registers Body (idempotent).
void registerPhysicsParts();

}  // namespace pz
