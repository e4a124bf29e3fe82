// Which frames the engine draws (all by default, one in N for play scripts, and in a window
// only those that would look different from what is on screen), and what a clip lets through.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/render_target.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_renderer.h"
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
  void start(EngineConfig cfg, const char* scene = kScene) {
    dir_ = fs::temp_directory_path() / ("pz-drawing-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    cfg.name = "Drawing test";
    cfg.files = "drawing";
    cfg.assetsDir = assetDir();
    cfg.dataDir = dir_.string();
    cfg.window = false;
    cfg.audio = false;
    log().setEcho(false);
    engine_ = std::make_unique<Engine>(cfg);
    ASSERT_TRUE(engine_->init()) << engine_->error();
    std::string error;
    ASSERT_TRUE(engine_->loadSceneText(scene, "drawing", &error)) << error;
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
      {"the same object shown again", [&] { caption.setActive(true); }, 1},
      {"a swell below a pixel", [&] { box.setScale({1.001f, 1.001f, 1}); }, 0},
      {"a swell of several pixels", [&] { box.setScale({1.05f, 1.05f, 1}); }, 1},
      {"a new drawing order", [&] { engine_->world()->get(box)->layer = 5; }, 1},
      {"a redraw asked for", [&] { engine_->redrawNext(); }, 1},
      // A tapped piece's hop is drawn only: no position changes, the picture does.
      {"a drawn-only lift", [&] { engine_->world()->get(box)->drawnLift = {0, 0.1f, 0}; }, 1},
      {"a drawn-only swell", [&] { engine_->world()->get(box)->drawnScale = 1.1f; }, 1},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(drawnOver(3), c.drawn) << c.what;
  }
}

// A group of many parts drifting slowly (the menu's tiles bob) redraws as often as the group
// crosses a pixel, not each time one of its parts, each at its own fraction of a pixel, does.
TEST_F(EngineDrawing, ADriftingGroupRedrawsPerPixelOfTheGroup) {
  std::string scene = R"({"objects": [
    {"name": "Cam", "components": [{"class": "Camera", "size": 5}]},
    {"name": "Row", "children": [)";
  for (int i = 0; i < 12; ++i)  // parts a twelfth of a pixel (1/128 unit) apart
    scene += std::string(i ? "," : "") + R"({"name": "Part)" + std::to_string(i) + R"(", "pos": [)" +
             std::to_string(-2 + i * (0.3 + 1.0 / 128 / 12)) + R"(, 0], "components": [
               {"class": "Panel", "size": [0.2, 0.2]}]})";
  scene += "]}]}";
  EngineConfig cfg;
  cfg.drawOnlyChanges = true;
  start(cfg, scene.c_str());
  engine_->frame();
  ObjRef row = find("Row");
  uint64_t drawn = 0;
  for (int f = 1; f <= 24; ++f) {  // a tenth of a pixel a frame: 2.4 pixels in all
    row.setPosition({f * 0.1f / 128, 0, 0});
    drawn += drawnOver(1);
  }
  EXPECT_GE(drawn, 2u) << "the group moved more than two pixels";
  EXPECT_LE(drawn, 3u);
}

// A Clip keeps what lies inside it on its rectangle: pixels, the rectangles the layout audit
// reads, and the pointer. A zoomed picture must not spill over the bars around it.
// The picture is scaled 3x inside a frame 2 x 2 units wide (256 px at camera size 5), the way
// a pinch grows it; the clip sits on the picture but keeps its parent's units.
constexpr const char* kClipScene = R"({"objects": [
  {"name": "Cam", "components": [{"class": "Camera", "size": 5, "background": "#ffffff"}]},
  {"name": "Frame", "pos": [1, 0], "children": [
    {"name": "Picture", "scale": [3, 3, 1], "components": [
      {"class": "Clip", "size": [2, 2], "offset": [0, 0.5]},
      {"class": "Panel", "size": [2, 2], "radius": 0, "color": "#ff0000", "raycast": true}],
     "children": [
       {"name": "Inner", "components": [{"class": "Clip", "size": [0.5, 4]},
                                          {"class": "Panel", "size": [2, 2], "radius": 0, "color": "#0000ff"}]}
     ]}
  ]}
]})";

class EngineClip : public EngineDrawing {
 protected:
  void SetUp() override {
    start({}, kClipScene);
    engine_->frame();
  }
  // The colour at a logical screen point of the last frame, as 0xRRGGBB.
  uint32_t pixel(int x, int y) {
    SDL_Surface* s = engine_->renderTarget()->surface();
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
  }
};

// World (1, 0.5) is screen (488, 576); the outer clip spans 128 px each way; the inner one,
// in the units of the 3x picture, is 192 px wide and taller than the screen.
TEST_F(EngineClip, DrawsOnlyInsideItsRectangle) {
  struct Case {
    int x, y;
    uint32_t colour;
    const char* where;
  } cases[] = {
      {488, 576, 0x0000ff, "inside both clips: the inner panel"},
      {380, 576, 0xff0000, "inside the outer clip only"},
      {488, 690, 0x0000ff, "the inner clip is taller but the outer one still holds"},
      {488, 710, 0xffffff, "below the outer clip, where the scaled picture would reach"},
      {300, 576, 0xffffff, "left of the outer clip"},
      {488, 440, 0xffffff, "above the outer clip"},
  };
  for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.where;
}

TEST_F(EngineClip, TheAuditSeesTheClippedRectangle) {
  const auto& drawn = engine_->sceneRenderer()->drawn();
  bool seen = false;
  for (const DrawnItem& d : drawn)
    if (d.object == find("Picture")) {
      seen = true;
      EXPECT_NEAR(d.x, 360, 1);
      EXPECT_NEAR(d.y, 448, 1);
      EXPECT_NEAR(d.w, 256, 1);
      EXPECT_NEAR(d.h, 256, 1);
    }
  EXPECT_TRUE(seen);
}

TEST_F(EngineClip, APointerOutsideTheClipMissesThePicture) {
  EXPECT_EQ(engine_->hitTest({380, 576}), find("Picture"));
  EXPECT_FALSE(engine_->hitTest({488, 760}).get()) << "the picture reaches here, but unseen";
}

// A panel turns with its object, as pictures and texts do: a falling domino is a panel.
// A tall bar 0.4 x 3 units (51 x 384 px) at the centre of the screen (360, 640).
class EngineTurnedPanel : public EngineClip {
 protected:
  void SetUp() override {}
  void show(float rot) {
    engine_.reset();
    scene_ = R"({"objects": [
      {"name": "Cam", "components": [{"class": "Camera", "size": 5, "background": "#ffffff"}]},
      {"name": "Bar", "rot": )" + std::to_string(rot) + R"(, "components": [
        {"class": "Panel", "size": [0.4, 3], "radius": 0.1, "color": "#ff0000"}]}]})";
    start({}, scene_.c_str());
    engine_->frame();
  }
  std::string scene_;
};

TEST_F(EngineTurnedPanel, CoversWhereItsTurnPutsIt) {
  struct Case {
    float rot;
    int x, y;
    uint32_t colour;
    const char* where;
  } cases[] = {
      {0, 360, 490, 0xff0000, "upright: above the centre"},
      {0, 510, 640, 0xffffff, "upright: not beside it"},
      {90, 510, 640, 0xff0000, "a quarter turn lies across"},
      {90, 360, 490, 0xffffff, "a quarter turn leaves the top"},
      {45, 260, 540, 0xff0000, "turned left: its top leans up and left"},
      {45, 460, 540, 0xffffff, "turned left: nothing up and right"},
      {-45, 460, 540, 0xff0000, "turned right: its top leans up and right"},
  };
  for (const Case& c : cases) {
    show(c.rot);
    EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.where;
  }
}

}  // namespace
}  // namespace pz::test
