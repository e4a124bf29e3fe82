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
#include "engine/store/store.h"
#include "game/game.h"
#include "platform/device.h"
#include "tests/unit/scene_test.h"

namespace pz::test {

class GameTest : public SceneTest {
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
    ASSERT_TRUE(HeadlessGame::launch(quiet((root_ / "assets").string(), (root_ / "data").string()), device)) << engine_->error();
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

  void frame() override { engine_->frame(); }

  static int loggedContaining(std::string_view text) { return log().countContaining(text); }

  ScriptedDevice device;

 private:
  std::filesystem::path root_;
};

}  // namespace pz::test
