/*
 * Runs a Box2D world in step with scene objects. Each step first syncs, creating, rebuilding,
 * enabling or removing Box2D bodies to match their components, then simulates, writes positions,
 * angles and velocities back, and finally delivers contacts. The synced_ fields hold the values
 * last exchanged, so a difference at the next sync means game code changed something. Contacts are
 * recorded as component ids while Box2D runs and turned into callbacks only after the write-back.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/body.h"

namespace pz {

namespace {
// Degrees per radian: multiply to get degrees, divide to get radians, so 90 / kDeg is about 1.571.
constexpr float kDeg = 180.f / float(M_PI);

struct ContactEvent {
  SlotId a, b;  // Body components
  bool begin;
  bool trigger;
};
}  // namespace

// Box2D's world is locked while it reports contacts from a step, so events are only queued here.
// Ends can also arrive during sync, when a touching body is disabled or destroyed.
class ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(const std::unordered_map<const b2Body*, SlotId>& owners) : owners_(owners) {}
  void BeginContact(b2Contact* c) override { record(c, true); }
  void EndContact(b2Contact* c) override { record(c, false); }
  std::vector<ContactEvent> events;

 private:
  void record(b2Contact* c, bool begin) {
    auto id = [this](b2Fixture* f) {
      auto it = owners_.find(f->GetBody());
      return it == owners_.end() ? SlotId{} : it->second;
    };
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    // Solid collisions report their beginning only.
    if (!begin && !trigger) return;
    events.push_back({id(c->GetFixtureA()), id(c->GetFixtureB()), begin, trigger});
  }
  const std::unordered_map<const b2Body*, SlotId>& owners_;
};

// Leaves the b2Body pointer, synced values and pending impulse at their defaults, so a copy gets
// its own body at a later sync. A new reflected field must be added here by hand.
Body::Body(const Body& o)
    : Component(o),
      type(o.type), shape(o.shape), size(o.size), radius(o.radius), offset(o.offset), sensor(o.sensor),
      gravityScale(o.gravityScale), velocity(o.velocity), fixedRotation(o.fixedRotation), bounce(o.bounce),
      friction(o.friction), density(o.density), pointer(o.pointer) {}

// Returns an empty string when valid. Only the chosen shape's dimensions are checked, so a circle
// may have a zero size.
std::string Body::validate() const {
  if (type != "static" && type != "kinematic" && type != "dynamic")
    return "type is static, kinematic or dynamic, not \"" + type + "\"";
  if (shape != "box" && shape != "circle") return "shape is box or circle, not \"" + shape + "\"";
  if (shape == "box" && (size.x <= 0 || size.y <= 0)) return "a box needs a positive size";
  if (shape == "circle" && radius <= 0) return "a circle needs a positive radius";
  return "";
}

bool Body::hitTest(Vec3 p) const {
  if (!pointer) return false;
  World& w = world();
  Vec3 c = w.worldPosition(gameObject()), s = w.worldScale(gameObject());
  float rot = w.worldRotation(gameObject()) / kDeg;
  // Into the body's own frame.
  float dx = p.x - c.x, dy = p.y - c.y;
  // Rotates by -rot to undo the object's turn. At 90 degrees, a point 2 above the centre becomes
  // lx = 2, ly = 0, which hits an unscaled 4 by 1 box.
  float lx = dx * std::cos(-rot) - dy * std::sin(-rot) - offset.x * s.x;
  float ly = dx * std::sin(-rot) + dy * std::cos(-rot) - offset.y * s.y;
  if (shape == "circle") {
    // The larger scale axis wins, as in create(), so the pointer area matches the collider: radius
    // 0.5 at scale (2, -3) gives 1.5.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return lx * lx + ly * ly <= r * r;
  }
  return std::fabs(lx) <= std::fabs(size.x * s.x) / 2 && std::fabs(ly) <= std::fabs(size.y * s.y) / 2;
}

void Body::addImpulse(Vec3 impulse) {
  // Without a body, as before the first sync or while the object has stayed hidden, impulses add
  // up until create() applies them.
  if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  else pending_impulse_ = pending_impulse_ + impulse;
}

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), contacts_(std::make_unique<ContactRecorder>(owners_)) {
  b2_->SetContactListener(contacts_.get());
}

// Defined here because the unique_ptr members need the complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::bodyCount() const { return b2_->GetBodyCount(); }

void PhysicsWorld::create(Body& b) {
  b2BodyDef def;
  def.type = b.type == "dynamic" ? b2_dynamicBody : b.type == "kinematic" ? b2_kinematicBody : b2_staticBody;
  Vec3 p = world_.worldPosition(b.gameObject());
  float rot = world_.worldRotation(b.gameObject());
  def.position.Set(p.x, p.y);
  def.angle = rot / kDeg;
  def.gravityScale = b.gravityScale;
  def.fixedRotation = b.fixedRotation;
  def.linearVelocity.Set(b.velocity.x, b.velocity.y);
  // Bullets get continuous collision against other moving bodies too, so a fast one does not pass
  // through them between steps.
  def.bullet = b.type == "dynamic";
  b2Body* body = b2_->CreateBody(&def);
  Vec3 s = world_.worldScale(b.gameObject());
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fd;
  if (b.shape == "circle") {
    circle.m_radius = b.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    circle.m_p.Set(b.offset.x * s.x, b.offset.y * s.y);
    fd.shape = &circle;
  } else {
    box.SetAsBox(std::fabs(b.size.x * s.x) / 2, std::fabs(b.size.y * s.y) / 2, b2Vec2(b.offset.x * s.x, b.offset.y * s.y), 0);
    fd.shape = &box;
  }
  fd.isSensor = b.sensor;
  fd.density = b.density;
  fd.friction = b.friction;
  fd.restitution = b.bounce;
  body->CreateFixture(&fd);
  // Must follow CreateFixture, which sets the mass from density and area: a 2 by 1 box of density
  // 1 has mass 2, so an impulse of 4 adds 2 to its speed.
  if (b.pending_impulse_.x != 0 || b.pending_impulse_.y != 0)
    body->ApplyLinearImpulseToCenter({b.pending_impulse_.x, b.pending_impulse_.y}, true);
  // Cleared so that a rebuild after a rescale does not apply it again.
  b.pending_impulse_ = {};
  b.body_ = body;
  owners_[body] = b.id();
  b.synced_pos_ = p;
  b.synced_rot_ = rot;
  b.synced_scale_ = s;
  b.synced_vel_ = b.velocity;
  bodies_.push_back(b.id());
}

void PhysicsWorld::sync() {
  // Bodies whose component is gone leave the world.
  std::erase_if(bodies_, [&](SlotId id) { return world_.component(id) == nullptr; });
  for (b2Body* body = b2_->GetBodyList(); body;) {
    // Read before DestroyBody, which frees the node.
    b2Body* next = body->GetNext();
    auto it = owners_.find(body);
    if (it == owners_.end() || !world_.component(it->second)) {
      if (it != owners_.end()) owners_.erase(it);
      b2_->DestroyBody(body);
    }
    body = next;
  }
  if (world_.componentsAdded() != known_components_) {
    // Once per change, not every step: a stage holds thousands of components.
    known_components_ = world_.componentsAdded();
    all_bodies_.clear();
    for (Component* c : world_.allComponents())
      if (dynamic_cast<Body*>(c)) all_bodies_.push_back(c->id());
  }
  for (SlotId id : all_bodies_) {
    auto* b = static_cast<Body*>(world_.component(id));
    if (!b) continue;
    Object* o = b->gameObject().get();
    bool on = o && o->visible() && b->enabled;
    if (!b->body_) {
      if (!on) continue;
      create(*b);
    }
    b2Body* body = b->body_;
    if (body->IsEnabled() != on) body->SetEnabled(on);
    if (!on) continue;
    Vec3 s = world_.worldScale(b->gameObject());
    if (!(s == b->synced_scale_)) {
      // A rescaled object (a pinch) gets its shape rebuilt at the new size.
      owners_.erase(body);
      b2_->DestroyBody(body);
      // create() adds the id again, so leaving it would list the component twice.
      std::erase(bodies_, b->id());
      b->body_ = nullptr;
      create(*b);
      body = b->body_;
    }
    Vec3 p = world_.worldPosition(b->gameObject());
    float rot = world_.worldRotation(b->gameObject());
    // Only a move made since the last exchange is pushed. Setting the transform every step would
    // needlessly wake resting bodies.
    if (!(p == b->synced_pos_) || rot != b->synced_rot_) {
      body->SetTransform({p.x, p.y}, rot / kDeg);
      body->SetAwake(true);
    }
    // Compared with the synced value, not the body's own: after addImpulse the body is already
    // faster than the field, and writing the old field back would cancel the impulse.
    if (!(b->velocity == b->synced_vel_)) body->SetLinearVelocity({b->velocity.x, b->velocity.y});
    if (body->GetGravityScale() != b->gravityScale) {
      body->SetGravityScale(b->gravityScale);
      body->SetAwake(true);  // a resting body would otherwise sleep through its new gravity
    }
  }
}

void PhysicsWorld::step(float dt) {
  sync();  // ends of contacts of bodies hidden here are delivered with this step's events
  b2_->Step(dt, 8, 3);
  for (SlotId id : bodies_) {
    auto* b = dynamic_cast<Body*>(world_.component(id));
    if (!b || !b->body_ || !b->body_->IsEnabled()) continue;
    b2Body* body = b->body_;
    if (body->GetType() != b2_staticBody) {
      Vec3 p = world_.worldPosition(b->gameObject());
      b2Vec2 bp = body->GetPosition();
      world_.setWorldPosition(b->gameObject(), {bp.x, bp.y, p.z});
      if (!b->fixedRotation) {
        Object* o = b->gameObject().get();
        // Object rotation is local, the body's angle is global. With world 50 and local 20 the
        // parent has 30, so a body at 75 degrees gives a local rotation of 45.
        float parentRot = world_.worldRotation(b->gameObject()) - o->rotation;
        o->rotation = body->GetAngle() * kDeg - parentRot;
      }
    }
    b2Vec2 v = body->GetLinearVelocity();
    b->velocity = {v.x, v.y, 0};
    b->synced_vel_ = b->velocity;
    // Read back through the world rather than copied from Box2D, so rounding in the parent
    // transform is not mistaken for a move at the next sync.
    b->synced_pos_ = world_.worldPosition(b->gameObject());
    b->synced_rot_ = world_.worldRotation(b->gameObject());
  }
  deliver();
}

void PhysicsWorld::deliver() {
  auto events = std::move(contacts_->events);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  contacts_->events.clear();
  for (const ContactEvent& e : events) {
    // Looked up for each event, since an earlier callback may have removed either component.
    Component* ca = world_.component(e.a);
    Component* cb = world_.component(e.b);
    if (!ca || !cb) continue;
    ObjRef oa = ca->gameObject(), ob = cb->gameObject();
    auto send = [&](ObjRef to, ObjRef other) {
      Object* o = to.get();
      if (!o || !o->visible()) return;
      for (Component* c : world_.componentsOf(to)) {
        if (!c->enabled || !c->started()) continue;
        if (!to.visible()) return;  // an earlier callback hid it
        if (e.trigger) e.begin ? c->onTriggerEnter(other) : c->onTriggerExit(other);
        else c->onCollisionEnter(other);
      }
    };
    send(oa, ob);
    send(ob, oa);
  }
}

void registerPhysicsParts() {
  static bool done = false;
  if (done) return;
  done = true;
  ClassBuilder<Body> b("Body");
  Body::reflect(b);
  b.add();
}

}  // namespace pz
