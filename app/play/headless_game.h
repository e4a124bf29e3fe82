#pragma once
// A game with no window, over folders the caller chose, on a scripted phone, stepped frame
// by frame: how the play-script runner and the unit tests' fixtures launch, stop and step
// the game, so a test and a script see the same start and the same frames.
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "game/settings.h"
#include "platform/device.h"

namespace pz {

class HeadlessGame {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  // An engine that neither draws nor sounds, over those folders: what a unit test runs.
  static EngineConfig quiet(std::string assetsDir, std::string dataDir) {
    EngineConfig c;
    nameEngine(Settings{}, c);
    c.assetsDir = std::move(assetsDir);
    c.dataDir = std::move(dataDir);
    c.render = false;
    c.audio = false;
    return c;
  }

  // Starts the engine of `config` (never a window) with the game installed on `phone`, which
  // must outlive the run; false, with engine().error() saying why, when it cannot start.
  bool launch(EngineConfig config, ScriptedDevice& phone);
  // Quits as the player would (store flushed); nothing runs afterwards.
  void quit();
  // Drops the engine as it stands, as its destructor does.
  void reset() { engine_.reset(); }
  // Ends as a killed process would: only what finished frames committed survives.
  void abandon();
  // One frame of `dt` seconds of unscaled time; the phone's clock moves on by as much, or by
  // `clock` seconds where a caller keeps its clock in doubles.
  void frame(float dt = kFrame);
  void frame(float dt, double clock);

  bool running() const { return engine_ != nullptr; }
  Engine& engine() { return *engine_; }

 protected:
  std::unique_ptr<Engine> engine_;

 private:
  ScriptedDevice* phone_ = nullptr;
};

}  // namespace pz
