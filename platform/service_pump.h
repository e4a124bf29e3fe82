#pragma once
// The main loop of the outside services. Answers, video countdowns, reminders and the
// services' own screens run once per frame from a small object the pump puts into every
// scene the engine loads, so they carry on across scene changes as a phone's services do.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace pz {

class Engine;
class World;
struct Time;

class ServicePump;

// A backend that needs the main loop.
class FrameService {
 public:
  virtual ~FrameService() = default;
  // Once per frame, in the update phase, after the scene's own scripts.
  virtual void onFrame(World& world, const Time& time) = 0;
  // The scene is gone (another was loaded, or the engine ended): drop every handle into it.
  virtual void onSceneGone() {}
  // A new run of the game began (a new engine): what lived in the old process is gone.
  virtual void onNewRun() {}

 protected:
  // The engine's frame counter now; a request stamped with it is answered from the next frame.
  uint64_t currentFrame() const;
  // Seconds of real time since the engine started; the services' own clocks ignore the
  // game's time scale.
  double unscaledNow() const;

 private:
  friend class ServicePump;
  const ServicePump* pump_ = nullptr;
};

class ServicePump {
 public:
  ServicePump();
  ~ServicePump();
  ServicePump(const ServicePump&) = delete;
  ServicePump& operator=(const ServicePump&) = delete;

  // Services run in the order they were added.
  void add(FrameService& service);
  void remove(FrameService& service);
  // Hooks into a freshly started engine: its current scene and every scene it loads from
  // now on get the pump object. Once per engine: call it again only for a new engine.
  void attach(Engine& engine);
  Engine* engine() const { return engine_; }
  // The frame number and unscaled time of the attached engine (0 before any).
  uint64_t frameNumber() const;
  double unscaledTime() const;

  // One frame of every service; the pump object calls it.
  void frame(World& world, const Time& time);

  static constexpr const char* kObjectName = "ServicePump";

 private:
  void addPumpObject(World& world);
  void sceneGone();

  Engine* engine_ = nullptr;
  std::vector<FrameService*> services_;
  // Pump objects and the engine hook hold this weakly: a pump that is gone does nothing.
  std::shared_ptr<ServicePump*> self_;
};

// The component on the pump object.
class ServicePumpPart : public Component {
  PZ_COMPONENT(ServicePumpPart)
 public:
  void update() override;
  std::weak_ptr<ServicePump*> pump;
};

// Registers the component classes of the services' own objects (idempotent).
void registerServiceParts();

}  // namespace pz
