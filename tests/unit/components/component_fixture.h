#pragma once
// A headless game for the interaction components: scenes from JSON text, fingers, the
// phone's acceleration and keys set between frames, and frames of any length so a test can
// place physics steps exactly (a frame of 0.02 s holds one step, a frame of 0 none).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/parts/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/runtime/engine.h"
#include "app/play/headless_game.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

namespace fs = std::filesystem;

class ComponentTest : public ::testing::Test, protected HeadlessGame {
 protected:
  static constexpr float kStep = Time::kFixedStep;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pz-components-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log().setEcho(false);
    log().clearLines();
    ASSERT_TRUE(launch(quiet(assetDir(), (dir_ / "data").string()), device_)) << engine_->error();
  }

  void TearDown() override {
    engine_.reset();
    log().closeFile();
    log().setEcho(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Loads a scene from its objects' JSON (with a camera at z = -10 and a click source)
  // and runs its first frame.
  void load(const std::string& objects) {
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(wrap(objects), "test", &error)) << error;
    frame();
  }
  // The loader's message for a scene that must not load.
  std::string loadError(const std::string& objects) {
    std::string error;
    EXPECT_FALSE(engine_->loadSceneText(wrap(objects), "test", &error)) << "the scene loaded";
    return error;
  }
  static std::string wrap(const std::string& objects) {
    return R"({"objects": [
      {"id": "camera", "name": "MainCamera", "pos": [0, 0, -10], "components": [{"class": "Camera"}]},
      {"id": "menu", "name": "Menu", "components": [{"class": "AudioSource", "sound": "click"}]},
      )" + objects +
           "]}";
  }

  // One frame of dt seconds with the fingers as they are now.
  void frame(float dt = kFrame) {
    engine_->input().setFingers(fingers_);
    HeadlessGame::frame(dt);
  }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  // Frames of one physics step each.
  void steps(int n) { frames(n, kStep); }
  void wait(double seconds) { frames(int(seconds * 60 + 0.5)); }

  // Fingers for the next frames, in logical screen pixels; {} lifts them all.
  void fingers(std::vector<Vec2> at) { fingers_ = std::move(at); }
  Vec2 screenOf(ObjRef obj) { return engine_->view().toScreen(obj.worldPosition()); }
  Vec2 screenOf(Vec3 world) { return engine_->view().toScreen(world); }
  Input& input() { return engine_->input(); }

  World& world() { return *engine_->world(); }
  Store& store() { return engine_->store(); }
  ObjRef obj(const std::string& name) {
    for (ObjRef r : world().allObjects())
      if (r.name() == name) return r;
    ADD_FAILURE() << "no object " << name;
    return {};
  }
  // The first component of that registered class on the named object.
  template <class T = Component>
  T* comp(const std::string& object, const std::string& cls) {
    for (Component* c : world().componentsOf(obj(object)))
      if (c->classInfo().name == cls) return dynamic_cast<T*>(c);
    ADD_FAILURE() << object << " has no " << cls;
    return nullptr;
  }
  int clicks() {
    auto* source = world().find("Menu").component<AudioSource>();
    return source ? source->plays : -1;
  }

  fs::path dir_;
  ScriptedDevice device_;
  std::vector<Vec2> fingers_;
};

// Prints a test case's name in the test list.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace pz::test
