// Which frames the engine draws: all by default, one in N for play scripts, and in a window
// only those that would look different from what is on screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = R"({"objects": [
  {"name": "Cam", "components": [{"class": "Camera", "size": 5}]},
  {"name": "Box", "pos": [0, 0], "components": [{"class": "Panel", "size": [1, 1]}]},
  {"name": "Caption", "pos": [0, 2], "components": [{"class": "Label", "text": "hello"}]}
]})";

class EngineDrawing : public ::testing::Test {
 protected:
  void start(EngineConfig cfg) {
    dir_ = fs::temp_directory_path() / ("pz-drawing-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    cfg.assetsDir = assetDir();
    cfg.dataDir = dir_.string();
    cfg.window = false;
    cfg.audio = false;
    log().setEcho(false);
    engine_ = std::make_unique<Engine>(cfg);
    ASSERT_TRUE(engine_->init()) << engine_->error();
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(kScene, "drawing", &error)) << error;
  }
  void TearDown() override {
    engine_.reset();
    log().setEcho(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Frames drawn over the next n frames.
  uint64_t drawnOver(int n) {
    uint64_t before = engine_->framesDrawn();
    for (int i = 0; i < n; ++i) engine_->frame();
    return engine_->framesDrawn() - before;
  }
  ObjRef find(const char* name) { return engine_->world()->find(name); }

  fs::path dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineDrawing, EveryFrameByDefault) {
  start({});
  EXPECT_EQ(drawnOver(5), 5u);
}

TEST_F(EngineDrawing, OneInNAndEveryFrameAskedFor) {
  EngineConfig cfg;
  cfg.drawEvery = 4;
  start(cfg);
  EXPECT_EQ(drawnOver(8), 2u);
  engine_->setDrawAlways(true);
  EXPECT_EQ(drawnOver(3), 3u);
  engine_->setDrawAlways(false);
  engine_->captureAtEndOfFrame((dir_ / "shot.png").string());
  EXPECT_EQ(drawnOver(1), 1u) << "a capture needs its frame drawn";
  EXPECT_TRUE(fs::exists(dir_ / "shot.png"));
}

TEST_F(EngineDrawing, AStillScreenIsDrawnOnceAndAChangeAgain) {
  EngineConfig cfg;
  cfg.drawOnlyChanges = true;
  start(cfg);
  EXPECT_EQ(drawnOver(10), 1u);

  ObjRef box = find("Box");
  ObjRef caption = find("Caption");
  const struct {
    const char* what;
    std::function<void()> change;
    uint64_t drawn;
  } cases[] = {
      {"a move below a pixel", [&] { box.setPosition({0.001f, 0, 0}); }, 0},
      {"a move of several pixels", [&] { box.setPosition({0.1f, 0, 0}); }, 1},
      {"a new text", [&] { engine_->world()->componentOf<Label>(caption)->text = "world"; }, 1},
      {"a hidden object", [&] { caption.setActive(false); }, 1},
      {"a redraw asked for", [&] { engine_->redrawNext(); }, 1},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(drawnOver(3), c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace pz::test
