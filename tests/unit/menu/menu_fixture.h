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
#include "tests/paths/test_paths.h"

namespace pz::test {

class MenuTest : public ::testing::Test {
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
    EngineConfig cfg;
    cfg.assetsDir = assetDir();
    cfg.dataDir = (dir_ / "data").string();
    cfg.render = false;
    cfg.audio = false;
    engine_ = std::make_unique<Engine>(cfg);
    ASSERT_TRUE(engine_->init()) << engine_->error();
    installGame(*engine_, device);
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

  void frame() {
    device.advance(1.0 / 60);
    engine_->frame(1.f / 60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  World& world() { return *engine_->world(); }
  Store& store() { return engine_->store(); }

  // The one object of that name, shown or hidden.
  ObjRef object(const std::string& name) {
    ObjRef found;
    for (ObjRef r : world().allObjects())
      if (r.name() == name) {
        EXPECT_FALSE(found) << "two objects named " << name;
        found = r;
      }
    EXPECT_TRUE(found) << "no object named " << name;
    return found;
  }

  // The first component of type T on the named object; fails the test when there is none.
  template <class T>
  T& part(const std::string& objectName) {
    T* c = object(objectName).template component<T>();
    EXPECT_NE(c, nullptr) << objectName << " has no " << T::className();
    static T none;
    return c ? *c : none;
  }

  // A finger presses on the object's centre in one frame and lifts in the next.
  void tap(ObjRef o) {
    Vec2 p = engine_->view().toScreen(o.worldPosition());
    engine_->input().setFingers({p});
    frame();
    engine_->input().setFingers({});
    frame();
  }
  void tap(const std::string& name) { tap(object(name)); }

  static int logged(std::string_view line) { return log().countEqual(line); }

  ScriptedDevice device;
  std::unique_ptr<Engine> engine_;

 private:
  std::filesystem::path dir_;
};

}  // namespace pz::test
