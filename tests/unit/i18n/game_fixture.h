#pragma once
// A headless game over its own temporary asset and data folders, with a scripted phone:
// scenes come from JSON text, the language table from the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "app/play/headless_game.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"

namespace pz::test {

class GameTest : public ::testing::Test, protected HeadlessGame {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pz-i18n-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "assets" / "lang");
    std::filesystem::create_directories(root_ / "assets" / "scenes");
    log().clearLines();
    log().setEcho(false);
    launch();
  }

  void TearDown() override {
    engine_.reset();
    log().setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // A new game over the same store, as after quitting and starting again.
  void launch() {
    engine_.reset();
    EngineConfig c;
    c.assetsDir = (root_ / "assets").string();
    c.dataDir = (root_ / "data").string();
    c.render = false;
    c.audio = false;
    ASSERT_TRUE(HeadlessGame::launch(c, device)) << engine_->error();
  }

  void writeAsset(const std::string& path, std::string_view text) {
    std::ofstream(root_ / "assets" / path, std::ios::binary) << text;
  }
  void writeTable(std::string_view text) { writeAsset("lang/puzzlora.tsv", text); }

  // Loads a scene from JSON text and runs its first frame.
  void load(const std::string& json) {
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(json, "test", &error)) << error;
    frame();
  }

  void frame() { engine_->frame(); }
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

  static int logged(std::string_view line) { return log().countEqual(line); }
  static int loggedContaining(std::string_view text) { return log().countContaining(text); }

  ScriptedDevice device;

 private:
  std::filesystem::path root_;
};

}  // namespace pz::test
