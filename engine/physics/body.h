#pragma once
// A 2D physics body with one box or circle shape. Contacts only arise when one of the
// two bodies is dynamic, so pieces the player moves are dynamic with gravity scale 0.
#include <string>

#include "engine/core/component.h"

class b2Body;

namespace pz {

class Body : public Component {
  PZ_COMPONENT(Body)
 public:
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    Component::reflect(b);
    b.word("type", &Body::type, {"static", "kinematic", "dynamic"}).word("shape", &Body::shape, {"box", "circle"});
    b.field("size", &Body::size);
    b.field("radius", &Body::radius).field("offset", &Body::offset).field("sensor", &Body::sensor);
    b.field("gravityScale", &Body::gravityScale).field("velocity", &Body::velocity);
    b.field("fixedRotation", &Body::fixedRotation).field("bounce", &Body::bounce);
    b.field("friction", &Body::friction).field("density", &Body::density);
    b.field("pointer", &Body::pointer);
    b.check([](C& c) { return c.validate(); });
  }
  Body() = default;
  Body(const Body& o);
  bool hitTest(Vec3 worldPoint) const override;
  std::string validate() const;

  // Adds an impulse at the centre (applied at the next physics step if the body is new).
  void addImpulse(Vec3 impulse);
  bool isDynamic() const { return type == "dynamic"; }

  std::string type = "static";  // static, kinematic, dynamic
  std::string shape = "box";    // box, circle
  Vec3 size{1, 1, 0};           // box size in world units, before the object's scale
  float radius = 0.5f;          // circle radius, before the object's scale
  Vec3 offset;                  // shape centre relative to the object
  bool sensor = false;          // a trigger: reports contacts, never pushes
  float gravityScale = 1;
  Vec3 velocity;                // read after each step; set it to change the body's velocity
  bool fixedRotation = false;
  float bounce = 0;
  float friction = 0.3f;
  float density = 1;
  bool pointer = true;          // whether the pointer can land on it

 private:
  friend class PhysicsWorld;
  b2Body* body_ = nullptr;
  Vec3 synced_pos_;
  float synced_rot_ = 0;
  Vec3 synced_scale_;
  Vec3 synced_vel_;
  Vec3 pending_impulse_;
};

}  // namespace pz
