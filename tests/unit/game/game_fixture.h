#pragma once
// A headless game over a temporary data folder: scenes from text, frames of 1/60 s, and a
// restart that launches a new engine over the same store, as a player reopening the app.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/parts/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "app/play/headless_game.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"
#include "tests/paths/test_paths.h"

namespace pz::test {

namespace fs = std::filesystem;

class GameTest : public ::testing::Test, protected HeadlessGame {
 protected:

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pz-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log().setEcho(false);
    log().clearLines();
    launch();
  }

  void TearDown() override {
    engine_.reset();
    log().closeFile();
    log().setEcho(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void launch() {
    ASSERT_TRUE(HeadlessGame::launch(quiet(assetDir(), (dir_ / "data").string()), device_)) << engine_->error();
  }

  // Quits as the player would (store flushed) and launches again over the same folder.
  void restart() {
    quit();
    launch();
  }

  // Ends as a killed process would: only what finished frames committed survives.
  void kill() {
    abandon();
    launch();
  }

  // Loads a scene from text and runs its first frame.
  void load(const std::string& json, const std::string& name = "test") {
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(json, name, &error)) << error;
    frame();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames for that much unscaled time.
  void wait(double seconds) { frames(int(std::lround(seconds * 60))); }

  World& world() { return *engine_->world(); }
  Store& store() { return engine_->store(); }

  // The one component of that class in the scene, shown or hidden.
  template <class T = Component>
  T* the(const std::string& cls) {
    T* found = nullptr;
    for (Component* c : world().allComponents())
      if (c->classInfo().name == cls) {
        EXPECT_EQ(found, nullptr) << "more than one " << cls;
        found = dynamic_cast<T*>(c);
      }
    EXPECT_NE(found, nullptr) << "no " << cls;
    return found;
  }

  // Calls a public handler by the name a button would use.
  static void press(Component& c, const std::string& handler) {
    const HandlerInfo* h = c.classInfo().handler(handler);
    ASSERT_NE(h, nullptr) << c.name() << " has no handler " << handler;
    h->call(c);
  }

  // An int field by its scene name.
  static int& intField(Component& c, const std::string& field) {
    const FieldInfo* f = c.classInfo().field(field);
    EXPECT_NE(f, nullptr) << c.name() << " has no field " << field;
    EXPECT_TRUE(f && f->type == FieldType::Int) << field << " is not an int";
    static int none = 0;
    return f ? *static_cast<int*>(f->address(c)) : none;
  }

  // How often the click sound has played.
  int clicks() {
    ObjRef menu = world().find("Menu");
    auto* source = menu.component<AudioSource>();
    return source ? source->plays : -1;
  }

  fs::path dir_;
  ScriptedDevice device_;
};

}  // namespace pz::test
