/*
 * Looks an object handle up afresh on each call and gives a neutral result when nothing is there.
 * State and transform calls go through one helper that also logs the miss, then touch the object's
 * fields or hand the work to the world.
 */
#include "engine/core/handle.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace pz {

Object* ObjRef::get() const { return world_ ? world_->get(*this) : nullptr; }

Object* ObjRef::checked(const char* what) const {
  Object* o = get();
  if (!o) log().warning(std::string("used an empty object reference (") + what + ")");
  return o;
}

void ObjRef::setActive(bool on) const {
  // A successful check also proves that world_ is not null.
  if (checked("setActive")) world_->setActive(*this, on);
}
bool ObjRef::activeSelf() const {
  Object* o = checked("activeSelf");
  return o && o->activeSelf();
}
bool ObjRef::visible() const {
  Object* o = checked("visible");
  return o && o->visible();
}
Vec3 ObjRef::position() const {
  Object* o = checked("position");
  return o ? o->position : Vec3{};
}
void ObjRef::setPosition(Vec3 p) const {
  if (Object* o = checked("setPosition")) o->position = p;
}
Vec3 ObjRef::worldPosition() const { return checked("worldPosition") ? world_->worldPosition(*this) : Vec3{}; }
void ObjRef::setWorldPosition(Vec3 p) const {
  if (checked("setWorldPosition")) world_->setWorldPosition(*this, p);
}
Vec3 ObjRef::scale() const {
  Object* o = checked("scale");
  // One rather than zero, so multiplying by it changes nothing.
  return o ? o->scale : Vec3{1, 1, 1};
}
void ObjRef::setScale(Vec3 s) const {
  if (Object* o = checked("setScale")) o->scale = s;
}
float ObjRef::rotation() const {
  Object* o = checked("rotation");
  return o ? o->rotation : 0;
}
void ObjRef::setRotation(float deg) const {
  if (Object* o = checked("setRotation")) o->rotation = deg;
}
std::string ObjRef::name() const {
  // Name and tag look up without logging, so a component's warning can print the name of an empty
  // reference without causing a second warning.
  Object* o = get();
  return o ? o->name : std::string();
}
std::string ObjRef::tag() const {
  Object* o = get();
  return o ? o->tag : std::string();
}

}  // namespace pz
