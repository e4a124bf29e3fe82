#pragma once
// One game over a temporary data folder and a scripted phone, with the services' pump fed
// by its frames: load a scene (shipped or from text), run frames, tap objects, and start a
// new run over the same folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/play/headless_game.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

class ServicesTest : public ::testing::Test, protected HeadlessGame {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pz-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log().setEcho(false);
    log().clearLines();
  }

  void TearDown() override {
    engine_.reset();
    log().closeFile();
    log().setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new game over the same data folder. Rendering is off unless a test captures frames.
  void launch(bool render = false, const std::string& cacheDir = "") {
    if (engine_) engine_->quit();
    engine_.reset();
    EngineConfig cfg = quiet(assetDir(), (dir_ / "data").string());
    cfg.cacheDir = cacheDir;
    cfg.render = render;
    ASSERT_TRUE(HeadlessGame::launch(cfg, device)) << engine_->error();
  }

  // Loads a shipped scene and runs its first frame.
  void load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine_->loadScene(scene, &error)) << error;
    frame();
  }
  // A scene with nothing but a camera, for services that draw over whatever is there.
  void loadEmpty(const std::string& name = "empty") {
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(
        R"({"scene": "empty", "objects": [{"id": "camera", "pos": [0, 0, -10], "components": [{"class": "Camera", "size": 5}]}]})",
        name, &error))
        << error;
    frame();
  }

  void frame() { HeadlessGame::frame(1.f / 60, 1.0 / 60); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void wait(double seconds) { frames(int(seconds * 60 + 0.5)); }

  World& world() { return *engine_->world(); }
  Store& store() { return engine_->store(); }

  // The one object of that name, shown or hidden; null when there is none.
  ObjRef find(const std::string& name) {
    ObjRef found;
    for (ObjRef r : world().allObjects())
      if (r.name() == name && !r.get()->pendingDestroy()) {
        EXPECT_FALSE(found) << "two objects named " << name;
        found = r;
      }
    return found;
  }
  ObjRef object(const std::string& name) {
    ObjRef o = find(name);
    EXPECT_TRUE(o) << "no object named " << name;
    return o;
  }

  // A finger presses on the object's centre in one frame and lifts in the next.
  void tap(const std::string& name) {
    ObjRef o = object(name);
    Vec2 p = engine_->view().toScreen(world().worldPosition(o));
    engine_->input().setFingers({p});
    frame();
    engine_->input().setFingers({});
    frame();
  }

  static int logged(std::string_view line) { return log().countEqual(line); }
  static int mentioned(std::string_view text) { return log().countContaining(text); }

  std::filesystem::path dir() const { return dir_; }

  ScriptedDevice device;

 private:
  std::filesystem::path dir_;
};

}  // namespace pz::test
