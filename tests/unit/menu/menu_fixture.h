#pragma once
// The shipped menu scenes, headless, over a temporary data folder and a scripted phone:
// load a scene, run frames, tap objects, restart over the same store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "tests/unit/scene_test.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

class MenuTest : public SceneTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pz-menu-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log().setEcho(false);
    log().clearLines();
    launch();
  }

  void TearDown() override {
    engine_.reset();
    useGameServices(nullptr);
    log().closeFile();
    log().setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new game over the same store, as after quitting and opening the app again.
  void launch() {
    engine_.reset();
    ASSERT_TRUE(HeadlessGame::launch(quiet(assetDir(), (dir_ / "data").string()), device)) << engine_->error();
  }
  void restart() {
    engine_->quit();
    launch();
  }

  // Loads a shipped scene and runs its first frame.
  void load(const std::string& scene = "main") {
    std::string error;
    ASSERT_TRUE(engine_->loadScene(scene, &error)) << error;
    frame();
  }

  void frame() override { HeadlessGame::frame(1.f / 60, 1.0 / 60); }

  using SceneTest::tap;
  void tap(const std::string& name) { tap(object(name)); }

  ScriptedDevice device;

 private:
  std::filesystem::path dir_;
};

}  // namespace pz::test
