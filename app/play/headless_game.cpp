/*
 * Holds one engine at a time. A launch must succeed before the first frame, because only then is
 * the phone set, and each frame moves the phone's clock on before the engine runs.
 */
#include "app/play/headless_game.h"

#include "game/game.h"

namespace pz {

bool HeadlessGame::launch(EngineConfig config, ScriptedDevice& phone) {
  config.window = false;
  engine_ = std::make_unique<Engine>(config);
  // The failed engine is kept so that the caller can still read its error.
  if (!engine_->init()) return false;
  phone_ = &phone;
  installGame(*engine_, phone);
  return true;
}

void HeadlessGame::quit() {
  if (engine_) engine_->quit();
  engine_.reset();
}

void HeadlessGame::abandon() {
  if (engine_) engine_->abandon();
  engine_.reset();
}

void HeadlessGame::frame(float dt) { frame(dt, dt); }

void HeadlessGame::frame(float dt, double clock) {
  phone_->advance(clock);
  engine_->frame(dt);
}

}  // namespace pz
