/*
 * Runs a list of services once per frame from inside whatever world the attached engine has
 * loaded. attach() chains onto the engine's scene-loaded hook; a loaded world gets an object whose
 * component calls frame(), which walks the services in the order they were added. The services
 * read the engine's clock through the back pointer that add() sets, so before add() and after
 * remove() they read 0.
 */
#include "platform/service_pump.h"

#include <algorithm>

#include "engine/runtime/engine.h"
#include "platform/service_overlay.h"

namespace pz {

// The shared cell holds this pump's address and is released with the pump, after which lock() on
// the weak copies yields null.
ServicePump::ServicePump() : self_(std::make_shared<ServicePump*>(this)) {}

ServicePump::~ServicePump() = default;

void ServicePump::remove(FrameService& service) {
  std::erase(services_, &service);
  service.pump_ = nullptr;
}

uint64_t FrameService::currentFrame() const {
  return pump_ ? pump_->frameNumber() : 0;
}

double FrameService::unscaledNow() const {
  return pump_ ? pump_->unscaledTime() : 0;
}

void ServicePump::add(FrameService& service) {
  service.pump_ = this;
  services_.push_back(&service);
}

void ServicePump::attach(Engine& engine) {
  registerServiceParts();
  // Whatever the services held belonged to the previous engine, which may be gone already.
  engine_ = nullptr;
  // Runs while engine_ is null, so a service that asks for the time during this cleanup gets 0
  // instead of reaching into the old engine.
  sceneGone();
  for (FrameService* s : services_) s->onNewRun();
  engine_ = &engine;
  std::weak_ptr<ServicePump*> weak = self_;
  // The earlier hook is kept and called first, so attaching does not displace it.
  auto previous = engine.onSceneLoaded;
  engine.onSceneLoaded = [weak, previous](World& w) {
    if (previous) previous(w);
    if (auto p = weak.lock()) {
      (*p)->sceneGone();
      (*p)->addPumpObject(w);
    }
  };
  // A scene that loaded before attach() will not fire the hook, so it gets its object here.
  if (World* w = engine.world()) addPumpObject(*w);
}

uint64_t ServicePump::frameNumber() const {
  return engine_ ? engine_->time().frame : 0;
}

double ServicePump::unscaledTime() const {
  return engine_ ? engine_->time().unscaledTime : 0;
}

void ServicePump::frame(World& world, const Time& time) {
  for (FrameService* s : services_) s->onFrame(world, time);
}

void ServicePump::addPumpObject(World& world) {
  ObjRef obj = world.create(kObjectName);
  if (auto* part = world.addComponent<ServicePumpPart>(obj)) part->pump = self_;
}

void ServicePump::sceneGone() {
  for (FrameService* s : services_) s->onSceneGone();
}

void ServicePumpPart::update() {
  if (auto p = pump.lock()) (*p)->frame(world(), time());
}

void registerServiceParts() {
  static bool done = false;
  if (done) return;
  done = true;
  ClassBuilder<ServicePumpPart>(ServicePumpPart::className()).base<Component>().add();
  registerOverlayParts();
}

}  // namespace pz
