/*
 * Holds one scene's object tree, component slots and routines, and runs them phase by phase.
 * References are a slot index plus a generation; freeing a slot raises its generation, so older
 * references resolve to null in get() and component(). Whether an object is shown is cached on it
 * and pushed down the tree by refreshVisible(), and startPending(), walk() and startRoutine() rely
 * on that flag. destroy() only hides and queues an object; flushDestroyed() frees it once the
 * walks of the frame are over. Epoch counters tell caches and startPending() when a new look is
 * needed.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/log/log.h"

namespace pz {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // 60 frames of 1/60 s must count as one second

// Turns v about the z axis and leaves z alone: {1, 0, 0} by 90 degrees gives about {0, 1, 0}. Zero
// degrees returns the input unchanged, so unrotated parents add no rounding error.
Vec3 rotateZ(Vec3 v, float deg) {
  if (deg == 0) return v;
  float r = deg * float(M_PI) / 180.f, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void warnNullComponent(const char* cls) {
  log().warning(std::string("used an empty reference to a ") + cls + " component");
}

namespace {
// Shared by every world, so an epoch never repeats, even in a new world at an old address.
std::atomic<uint64_t> tree_epochs{0};
}  // namespace

World::World(WorldServices services) : services_(std::move(services)) {
  // resume() and runRoutinePhase() read the clock without a null check, so there must be one from
  // here on.
  if (!services_.time) services_.time = &own_time_;
  treeChanged();
}

void World::treeChanged() { tree_epoch_ = ++tree_epochs; }

World::~World() {
  // Destroying a routine's frame runs the destructors of its locals, so this happens while the
  // components they may refer to still exist.
  for (auto& e : routines_)
    if (e->handle) e->handle.destroy();
  routines_.clear();
  for (auto& s : components_)
    if (s.comp) s.comp->onDestroy();
}

// ---------------------------------------------------------------- objects

SlotId World::allocObject() {
  uint32_t index;
  if (!free_objects_.empty()) {
    index = free_objects_.back();
    free_objects_.pop_back();
  } else {
    index = uint32_t(objects_.size());
    // Growth moves the slots but not the objects, which are held by pointer; an Object& taken
    // before a create() stays valid after it.
    objects_.emplace_back();
  }
  objects_[index].obj = std::make_unique<Object>();
  return {index, objects_[index].generation};
}

Object* World::get(ObjRef r) const {
  SlotId id = r.id();
  // The world is compared first, because the same index and generation can name a different object
  // in another world.
  if (r.world() != this || id.index >= objects_.size()) return nullptr;
  const ObjSlot& s = objects_[id.index];
  return s.generation == id.generation ? s.obj.get() : nullptr;
}

// A parent that is null or already freed makes the new object a root.
ObjRef World::create(const std::string& name, ObjRef parent) {
  SlotId id = allocObject();
  Object& o = *objects_[id.index].obj;
  o.name = name;
  o.self_ = ObjRef(this, id);
  Object* p = get(parent);
  if (p) {
    o.parent_ = parent;
    p->children_.push_back(o.self_);
  } else {
    roots_.push_back(o.self_);
  }
  // Set directly, without raising shown_epoch_: the object has no components yet, and
  // attachComponent() raises it for each one added.
  o.visible_ = (p ? p->visible_ : true) && o.active_;
  treeChanged();
  return o.self_;
}

// Made on first use, and again if it was freed. Since the holder is inactive, whatever is put
// below it is hidden and its components never start there.
ObjRef World::templateHolder() {
  if (!get(templates_)) {
    templates_ = create("__templates");
    setActive(templates_, false);
  }
  return templates_;
}

// An object is shown when its parent is shown, it is active and it is not queued for destruction.
// Take A > B > C, all shown: hiding A hides B and C; making B inactive then changes only B's own
// flag; showing A again stops at B, whose result is still false, so C stays hidden.
void World::refreshVisible(Object& o, bool parentVisible) {
  bool now = parentVisible && o.active_ && !o.pending_destroy_;
  if (now == o.visible_) return;  // children depend only on this flag
  o.visible_ = now;
  treeChanged();
  if (now) ++shown_epoch_;
  if (!now) onHidden(o);
  for (ObjRef c : o.children_)
    if (Object* co = get(c)) refreshVisible(*co, now);
}

// Hiding ends the routines for good. Showing the object again does not bring them back.
void World::onHidden(Object& o) {
  for (SlotId id : o.components_)
    if (Component* c = component(id)) stopRoutines(*c);
}

void World::setActive(ObjRef r, bool on) {
  Object* o = get(r);
  if (!o) return;
  // Stored even below a hidden parent, where nothing changes yet; it takes effect when the parent
  // is shown.
  o->active_ = on;
  Object* p = get(o->parent_);
  refreshVisible(*o, p ? p->visible_ : true);
}

// The local position, rotation and scale are kept, so the object generally moves in world space. A
// parent that does not resolve makes the child a root.
void World::setParent(ObjRef child, ObjRef parent) {
  Object* c = get(child);
  if (!c) return;
  if (Object* old = get(c->parent_)) {
    std::erase(old->children_, child);
  } else {
    std::erase(roots_, child);
  }
  Object* p = get(parent);
  c->parent_ = p ? parent : ObjRef();
  if (p) p->children_.push_back(child);
  else roots_.push_back(child);
  treeChanged();
  refreshVisible(*c, p ? p->visible_ : true);
}

void World::destroy(ObjRef r) {
  Object* o = get(r);
  // An object is queued once, however often it is destroyed in a frame.
  if (!o || o->pending_destroy_) return;
  o->pending_destroy_ = true;
  Object* p = get(o->parent_);
  bool parentVisible = p ? p->visible_ : true;
  // The pending flag forces the result to hidden, which also hides the subtree and stops its
  // routines right away.
  refreshVisible(*o, parentVisible);
  pending_destroy_.push_back(r);
}

void World::freeObject(ObjRef r) {
  Object* o = get(r);
  // A child queued on its own may already have been freed along with its parent; its old reference
  // then ends here.
  if (!o) return;
  // Works on a copy of the list, because each child erases itself from the parent's children_ as
  // it is freed.
  for (ObjRef c : std::vector<ObjRef>(o->children_)) freeObject(c);
  for (SlotId id : o->components_) {
    if (Component* c = component(id)) {
      stopRoutines(*c);
      c->onDestroy();
      // Looked up after onDestroy(), since a component added there could move the slot vector.
      CompSlot& s = components_[id.index];
      s.comp.reset();
      ++s.generation;
      free_components_.push_back(id.index);
    }
  }
  if (Object* p = get(o->parent_)) std::erase(p->children_, r);
  else std::erase(roots_, r);
  treeChanged();
  ObjSlot& s = objects_[r.id().index];
  s.obj.reset();
  // Raised before the slot can be reused: a reference to slot 3, generation 1 no longer matches
  // once the slot holds generation 2.
  ++s.generation;
  free_objects_.push_back(r.id().index);
}

void World::flushDestroyed() {
  if (pending_destroy_.empty()) return;
  // Taken out first, so whatever onDestroy() destroys is queued for the next flush instead of
  // changing the list being walked.
  auto list = std::move(pending_destroy_);
  pending_destroy_.clear();
  for (ObjRef r : list) freeObject(r);
  // These lists hold ids, not pointers, so freed components are swept out in one pass here.
  // waiting_ needs no sweep: startPending() skips ids that no longer resolve.
  std::erase_if(comp_order_, [&](SlotId id) { return component(id) == nullptr; });
  std::erase_if(unstarted_, [&](SlotId id) { return component(id) == nullptr; });
  std::erase_if(started_, [&](const auto& e) { return component(e.second) == nullptr; });
  collectDeadRoutines();
}

bool World::isInside(ObjRef obj, ObjRef ancestor) const {
  if (!ancestor) return false;
  for (const Object* o = get(obj); o; o = get(o->parent()))
    if (o->self() == ancestor) return true;
  return false;
}

// Searches in slot order, not tree order. With duplicate names, a newer object in a reused low
// slot can be found before an older one.
ObjRef World::find(const std::string& name) const {
  for (const ObjSlot& s : objects_)
    if (s.obj && s.obj->visible_ && s.obj->name == name) return s.obj->self_;
  return {};
}

// Each parent comes before its children. Objects queued for destruction are still listed until the
// flush.
std::vector<ObjRef> World::allObjects() const {
  std::vector<ObjRef> out;
  std::function<void(ObjRef)> add = [&](ObjRef r) {
    Object* o = get(r);
    if (!o) return;
    out.push_back(r);
    for (ObjRef c : o->children_) add(c);
  };
  for (ObjRef r : roots_) add(r);
  return out;
}

Vec3 World::worldPosition(ObjRef r) const {
  Object* o = get(r);
  if (!o) return {};
  Vec3 p = o->position;
  // Each ancestor applies scale, then rotation, then position. A child at (1, 0, 0) under a parent
  // at (5, 0, 0) with scale 2 and rotation 90 goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
  for (Object* a = get(o->parent_); a; a = get(a->parent_)) p = a->position + rotateZ(p.mul(a->scale), a->rotation);
  return p;
}

// A plain product per axis that ignores rotation. An empty reference gives 1 on each axis, so
// multiplying by it changes nothing.
Vec3 World::worldScale(ObjRef r) const {
  Object* o = get(r);
  if (!o) return {1, 1, 1};
  Vec3 s = o->scale;
  for (Object* a = get(o->parent_); a; a = get(a->parent_)) s = s.mul(a->scale);
  return s;
}

float World::worldRotation(ObjRef r) const {
  Object* o = get(r);
  float d = 0;
  // The sum is not wrapped: 270 under 180 gives 450.
  for (; o; o = get(o->parent_)) d += o->rotation;
  return d;
}

void World::setWorldPosition(ObjRef r, Vec3 p) {
  Object* o = get(r);
  if (!o) return;
  // Undo each ancestor in turn from the root down; a summed rotation and a multiplied
  // scale are wrong once a non-uniform scale sits above a rotation.
  std::vector<Object*> chain;
  for (Object* a = get(o->parent_); a; a = get(a->parent_)) chain.push_back(a);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Object* a = *it;
    Vec3 d = rotateZ(p - a->position, -a->rotation);
    // Undoes position, rotation and scale in that order: (5, 2, 0) under a parent at (5, 0, 0),
    // rotation 90, scale 2 becomes (0, 2, 0), (2, 0, 0), (1, 0, 0). An axis scaled to zero cannot
    // be undone and yields 0 instead of a division by zero.
    p = {a->scale.x ? d.x / a->scale.x : 0, a->scale.y ? d.y / a->scale.y : 0, a->scale.z ? d.z / a->scale.z : 0};
  }
  o->position = p;
}

ObjRef World::spawn(ObjRef source, ObjRef parent, bool keepParent) {
  Object* src = get(source);
  if (!src) {
    log().warning("spawn of an empty template reference");
    return {};
  }
  // Without a usable parent the copy becomes a sibling of its source. Children of the template
  // holder are the exception: beside their source they would stay hidden, so they become roots.
  if (!get(parent) && keepParent && src->parent_ != templates_) parent = src->parent_;
  std::unordered_map<uint64_t, ObjRef> objMap;
  std::unordered_map<uint64_t, SlotId> compMap;
  // Packs both halves into one map key: index 3, generation 2 becomes 0x300000002.
  auto key = [](SlotId id) { return (uint64_t(id.index) << 32) | id.generation; };
  std::vector<Component*> copies;
  std::function<ObjRef(Object&, ObjRef)> copy = [&](Object& from, ObjRef into) {
    // Taken first: a copy placed inside its own source must not be walked again.
    std::vector<ObjRef> kids(from.children_);
    ObjRef r = create(from.name, into);
    Object& o = *get(r);
    o.tag = from.tag;
    o.position = from.position;
    o.scale = from.scale;
    o.rotation = from.rotation;
    o.layer = from.layer;
    objMap[key(from.self_.id())] = r;
    for (SlotId id : from.components_) {
      Component* c = component(id);
      if (!c) continue;
      auto cl = c->clone();
      assert(typeid(*cl) == typeid(*c) && "component class lacks PZ_COMPONENT");
      Component* raw = cl.get();
      attachComponent(o, std::move(cl), c->info_);
      compMap[key(id)] = raw->id_;
      copies.push_back(raw);
    }
    for (ObjRef ch : kids)
      if (Object* co = get(ch)) copy(*co, r);
    // Done once the subtree is complete, so an inactive source hides the whole copy. Nothing has
    // started meanwhile, as start() waits for startPending().
    setActive(r, from.active_);
    return r;
  };
  ObjRef root = copy(*src, parent);
  get(root)->spawned_from_ = source;
  get(root)->name += "(Clone)";  // the template keeps the only plain name
  // Point internal references at the copy's own parts.
  for (Component* c : copies) {
    // Needs its own pass, because a field may refer to a part that was copied later than its
    // owner. Only fields listed in the class info are redirected, and references to things outside
    // the source keep their target.
    for (const FieldInfo& f : c->info_->fields) {
      if (f.type == FieldType::Object) {
        auto* ref = static_cast<ObjRef*>(f.address(*c));
        auto it = objMap.find(key(ref->id()));
        if (ref->world() == this && it != objMap.end()) *ref = it->second;
      } else if (f.type == FieldType::Component) {
        auto* ref = static_cast<CRef<Component>*>(f.address(*c));
        auto it = compMap.find(key(ref->id()));
        if (ref->world() == this && it != compMap.end()) *ref = CRef<Component>(this, it->second);
      }
    }
  }
  return root;
}

// Counts hidden copies but not those queued for destruction. Only the root of a copy records its
// source, and a copy of a copy counts for the copy it was made from.
int World::liveCopies(ObjRef source) const {
  int n = 0;
  for (const ObjSlot& s : objects_)
    if (s.obj && !s.obj->pending_destroy_ && s.obj->spawned_from_ == source && get(source)) ++n;
  return n;
}

// ---------------------------------------------------------------- components

SlotId World::allocComponent(std::unique_ptr<Component> c) {
  uint32_t index;
  if (!free_components_.empty()) {
    index = free_components_.back();
    free_components_.pop_back();
  } else {
    index = uint32_t(components_.size());
    components_.emplace_back();
  }
  components_[index].comp = std::move(c);
  return {index, components_[index].generation};
}

void World::attachComponent(Object& o, std::unique_ptr<Component> c, const ClassInfo* info) {
  Component* raw = c.get();
  raw->world_ = this;
  raw->object_ = o.self_;
  raw->info_ = info;
  raw->id_ = allocComponent(std::move(c));
  o.components_.push_back(raw->id_);
  // Grows with every component and is never reused, so appending keeps comp_order_ and unstarted_
  // sorted by creation.
  raw->order_ = next_order_++;
  comp_order_.push_back(raw->id_);
  unstarted_.push_back(raw->id_);
  ++shown_epoch_;
  ++components_added_;
  treeChanged();
}

// The world owns the result. start() does not run here but in a later startPending().
Component* World::addComponent(ObjRef obj, const std::string& className) {
  Object* o = get(obj);
  const ClassInfo* info = ClassRegistry::get().find(className);
  if (!o || !info) {
    log().error("cannot add component " + className + (info ? " to an empty object" : ": no such class"));
    return nullptr;
  }
  auto c = info->create();
  Component* raw = c.get();
  attachComponent(*o, std::move(c), info);
  return raw;
}

Component* World::component(SlotId id) const {
  if (id.index >= components_.size()) return nullptr;
  const CompSlot& s = components_[id.index];
  return s.generation == id.generation ? s.comp.get() : nullptr;
}

std::vector<Component*> World::componentsOf(ObjRef obj) const {
  std::vector<Component*> out;
  if (Object* o = get(obj))
    for (SlotId id : o->components_)
      if (Component* c = component(id)) out.push_back(c);
  return out;
}

std::vector<Component*> World::allComponents() const {
  std::vector<Component*> out;
  for (SlotId id : comp_order_)
    if (Component* c = component(id)) out.push_back(c);
  return out;
}

// ---------------------------------------------------------------- phases

template <class F>
void World::walk(F&& call) {
  size_t n = started_.size();  // what starts meanwhile joins at the next walk
  for (size_t i = 0; i < n && i < started_.size(); ++i) {
    Component* c = component(started_[i].second);
    // Checked when its turn comes, so a component that an earlier call disabled, hid or destroyed
    // is skipped within the same walk.
    if (!c || !c->enabled) continue;
    Object* o = get(c->object_);
    if (!o || !o->visible_) continue;
    call(*c);
  }
}

void World::markStarted(Component& c) {
  c.started_ = true;
  const std::pair<uint64_t, SlotId> entry{c.order_, c.id_};
  // Inserts by creation order, not by time of starting: with orders 1, 4 and 7 started, a
  // component of order 5 shown late goes before 7.
  auto at = std::lower_bound(started_.begin(), started_.end(), entry,
                             [](const auto& a, const auto& b) { return a.first < b.first; });
  started_.insert(at, entry);
}

void World::startPending() {
  // Three times a frame over a stage of thousands of hidden components: look at them all only
  // after something was shown or added; otherwise only a shown one that was disabled can
  // have become ready. What start() adds or shows waits for the next call.
  const bool rescan = shown_epoch_ != scanned_epoch_;
  // Recorded before any start() runs, so an epoch raised by one of them still differs at the next
  // call and causes a rescan.
  scanned_epoch_ = shown_epoch_;
  // A separate list, since start() may add components and grow unstarted_ during the loop.
  const std::vector<SlotId> candidates = rescan ? unstarted_ : std::move(waiting_);
  waiting_.clear();
  bool any = false;
  for (SlotId id : candidates) {
    Component* c = component(id);
    if (!c || c->started_) continue;
    Object* o = get(c->object_);
    if (!o || !o->visible_) continue;  // shown later, it bumps the epoch
    if (!c->enabled) {
      waiting_.push_back(id);
      continue;
    }
    // Marked before the call, so a component starts once even if its start() disables or hides it.
    markStarted(*c);
    any = true;
    c->start();
  }
  if (any) std::erase_if(unstarted_, [&](SlotId id) { Component* c = component(id); return c && c->started_; });
}

void World::fixedUpdate() {
  walk([](Component& c) { c.fixedUpdate(); });
}
void World::update() {
  walk([](Component& c) { c.update(); });
}
void World::lateUpdate() {
  walk([](Component& c) { c.lateUpdate(); });
}

// ---------------------------------------------------------------- routines

void Routine::promise_type::unhandled_exception() {
  // Rethrows to learn the exception's type. Returning normally lets the coroutine go on to its
  // final suspend point, so a failing routine ends alone and the frame continues.
  try {
    throw;
  } catch (const std::exception& e) {
    log().error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    log().error("routine ended by an unknown exception");
  }
}

// Lets an awaiter read the time without knowing its world. Returned by reference so that resume()
// can set and restore it.
RoutineClock*& RoutineClock::current() {
  static thread_local RoutineClock* clock = nullptr;
  return clock;
}

void SecondsAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  RoutineClock* c = RoutineClock::current();
  p.wait = WaitKind::Seconds;
  // A wait of 0.5 begun at scaled time 2.0 is due at 2.5.
  p.wakeAt = (c ? c->scaledTime : 0) + seconds;
  p.suspendedFrame = c ? c->frame : 0;
}

void FrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  RoutineClock* c = RoutineClock::current();
  p.wait = kind;
  p.suspendedFrame = c ? c->frame : 0;
}

void World::resume(size_t index) {
  RoutineEntry* e = routines_[index].get();
  clock_.scaledTime = services_.time->scaledTime;
  clock_.frame = services_.time->frame;
  // Resumes can nest: a routine may start another one, and the outer clock must be back in place
  // afterwards.
  RoutineClock* saved = RoutineClock::current();
  RoutineClock::current() = &clock_;
  // Keeps stopRoutines() from destroying a frame that is still executing.
  e->running = true;
  e->handle.promise().wait = WaitKind::None;
  e->handle.resume();
  RoutineClock::current() = saved;
  e = routines_[index].get();  // the vector may have grown
  e->running = false;
  if (e->handle.done()) e->dead = true;
  // Also covers a routine stopped while it was running; its frame can be destroyed now that
  // control has left it.
  if (e->dead && e->handle) {
    e->handle.destroy();
    e->handle = {};
  }
}

// Takes over the coroutine handle and runs the routine at once up to its first wait. For a hidden
// owner the frame is destroyed without running; whether the owner is enabled is not checked.
void World::startRoutine(Component& owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return;
  Object* o = get(owner.object_);
  if (!o || !o->visible_) {
    owner.warn("cannot start a routine while its object is hidden");
    h.destroy();
    return;
  }
  routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{owner.id_, h}));
  resume(routines_.size() - 1);
}

void World::stopRoutines(const Component& owner) {
  for (auto& e : routines_) {
    if (e->dead || !(e->owner == owner.id_)) continue;
    // Only marked, not erased, because runRoutinePhase() and resume() address entries by index.
    e->dead = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

int World::routineCount(const Component& owner) const {
  int n = 0;
  for (auto& e : routines_)
    if (!e->dead && e->owner == owner.id_) ++n;
  return n;
}

int World::routineCount() const {
  int n = 0;
  for (auto& e : routines_)
    if (!e->dead) ++n;
  return n;
}

void World::runRoutinePhase(bool endOfFrame) {
  const Time& t = *services_.time;
  // Routines started during this pass have already run to their first wait, so they are left for a
  // later pass.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead || e.running || !e.handle) continue;
    auto& p = e.handle.promise();
    bool due = false;
    if (endOfFrame) {
      // Needs no frame check: an entry is visited once per pass, so a routine that waits for the
      // end of frame again resumes in the next one.
      due = p.wait == WaitKind::EndOfFrame;
    } else if (p.wait == WaitKind::NextFrame) {
      due = t.frame > p.suspendedFrame;
    } else if (p.wait == WaitKind::Seconds) {
      // Even a wait of 0 seconds lasts until the next frame. The epsilon absorbs rounding: with
      // wakeAt 3.0, a clock at 2.9999999 is due.
      due = t.frame > p.suspendedFrame && t.scaledTime + kTimeEpsilon >= p.wakeAt;
    }
    if (due) resume(i);
  }
  collectDeadRoutines();
}

void World::runRoutines() { runRoutinePhase(false); }
void World::runEndOfFrameRoutines() { runRoutinePhase(true); }

void World::collectDeadRoutines() {
  // An entry still running stays, since resume() has yet to destroy its frame.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
}

}  // namespace pz
