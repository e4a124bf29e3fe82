/*
 * Writes a made-up scene into a temporary assets folder, then runs two engines over it and prints
 * their timings as a table. The drawing engine gives the cold start, the reload times and the cost
 * of a rendered frame. The second engine draws nothing and gives the cost of a logic frame and the
 * number of store transactions. Both open one level before their frames are timed, so the figures
 * describe a scene in play rather than the select panel alone.
 */
#include "app/bench.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/settings.h"

namespace pz {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Uses the steady clock, so a change of the system time cannot bend a measurement. Fractions are
// kept: 250 microseconds come back as 0.25.
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A stage-sized scene: a select panel of 40 buttons and 40 level roots of 15 objects each
// (panel, pictures, labels, buttons, a dynamic piece on a sensor target, a script).
json stageScene() {
  // The template starts inactive, so the level copies add to the load but stay closed until
  // openLevel activates one.
  json level = {
      {"name", "root"},
      {"active", false},
      {"components", json::array({{{"class", "Panel"}, {"size", {5, 8}}, {"color", "#fffaf0"}}})},
      {"children", json::array()}};
  auto& ch = level["children"];
  const char* pics[] = {"emoji:1f436", "emoji:1f431", "emoji:1f34e", "emoji:1f697", "emoji:1f4a1", "emoji:2b50"};
  // Integer division makes two rows of three: i = 4 gives x = -2 + 1 * 2 = 0 and y = 2 - 1 * 2 =
  // 0.
  for (int i = 0; i < 6; ++i)
    ch.push_back({{"name", "pic" + std::to_string(i)},
                  {"pos", {-2 + (i % 3) * 2, 2 - (i / 3) * 2}},
                  {"components", json::array({{{"class", "Image"}, {"picture", pics[i]}, {"size", {1.2, 1.2}}}})}});
  for (int i = 0; i < 4; ++i)
    ch.push_back({{"name", "text" + std::to_string(i)},
                  {"pos", {0, 3.5 - i * 0.5}},
                  {"components", json::array({{{"class", "Label"}, {"text", "Which one is heavier? Тяжелее? 重い"},
                                               {"fontSize", 0.3}, {"width", 4.5}}})}});
  // Both buttons target the id "counter", which the object added after them carries; the two names
  // must change together.
  for (int i = 0; i < 2; ++i)
    ch.push_back({{"id", "b" + std::to_string(i)},
                  {"pos", {-1.2 + i * 2.4, -3}},
                  {"components", json::array({{{"class", "Panel"}, {"size", {2, 0.8}}, {"color", "#4a90d9"}},
                                               {{"class", "Button"}, {"target", "#counter"}, {"handler", "tap"}}})},
                  {"children", json::array({{{"components", json::array({{{"class", "Label"}, {"text", "OK"}}})}}})}});
  ch.push_back({{"id", "counter"}, {"components", json::array({{{"class", "ExampleCounter"}, {"key", "benchTaps"}}})}});
  ch.push_back({{"name", "piece"},
                {"tag", "piece"},
                {"pos", {0, -1}},
                {"components", json::array({{{"class", "Image"}, {"picture", "emoji:1f36a"}, {"size", {1, 1}}},
                                             {{"class", "Body"}, {"type", "dynamic"}, {"gravityScale", 0}, {"shape", "circle"}}})}});
  ch.push_back({{"name", "target"},
                {"tag", "yes"},
                {"pos", {0, 1}},
                {"components", json::array({{{"class", "Body"}, {"type", "static"}, {"sensor", true}}})}});
  json objects = json::array();
  objects.push_back({{"name", "camera"}, {"components", json::array({{{"class", "Camera"}}})}});
  json select = {{"name", "select"}, {"children", json::array()}};
  // Five columns and eight rows: i = 7 lands at x = -1.8 + 2 * 0.9 = 0 and y = 3.5 - 0.9 = 2.6.
  for (int i = 0; i < 40; ++i)
    select["children"].push_back(
        {{"name", "lvl" + std::to_string(i + 1)},
         {"pos", {-1.8 + (i % 5) * 0.9, 3.5 - (i / 5) * 0.9}},
         {"components", json::array({{{"class", "Panel"}, {"size", {0.8, 0.8}}, {"color", "#ffd166"}}})},
         {"children", json::array({{{"components", json::array({{{"class", "Label"}, {"text", std::to_string(i + 1)}}})}}})}});
  objects.push_back(select);
  // Each entry only names the template, so the level's body stands once in the JSON however many
  // copies are loaded.
  for (int i = 0; i < 40; ++i) objects.push_back({{"use", "level"}, {"id", "L" + std::to_string(i + 1)}});
  return {{"templates", {{"level", level}}}, {"objects", objects}};
}

// The peak belongs to the whole process and never falls, so it covers both engines when read at
// the end. Linux gives it in KiB.
long peakRssKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int runBenchmark(const std::string& assetsDir, bool quick) {
  // The last argument 0 keeps a driver already set in the environment. Both must be set before an
  // engine starts SDL.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  log().setEcho(false);
  // The process id keeps benchmarks running at the same time out of each other's folders.
  fs::path tmp = fs::temp_directory_path() / ("puzzlora-bench-" + std::to_string(::getpid()));
  fs::create_directories(tmp / "assets" / "scenes");
  // The link targets are made absolute because a relative one would be looked up from the link's
  // own folder. Folders that don't exist are skipped.
  for (const char* sub : {"emoji", "fonts", "art"})
    if (fs::exists(fs::path(assetsDir) / sub)) fs::create_symlink(fs::absolute(fs::path(assetsDir) / sub), tmp / "assets" / sub);
  // The unnamed stream closes at the end of this statement, so the file is complete before an
  // engine reads it.
  std::ofstream(tmp / "assets" / "scenes" / "bench.json") << stageScene().dump();

  // Each engine gets its own data folder, so the first one's saves cannot affect the second one's
  // transaction counts.
  auto config = [&](bool render, const char* data) {
    EngineConfig c;
    nameEngine(Settings{}, c);
    c.assetsDir = (tmp / "assets").string();
    c.dataDir = (tmp / data).string();
    c.render = render;
    c.audio = false;
    return c;
  };

  // Cold start: engine up, scene loaded, first frame drawn.
  auto t0 = Clock::now();
  // The clock is already running, so building the engine counts as part of the cold start.
  auto cold = std::make_unique<Engine>(config(true, "cold"));
  if (!cold->init() || !cold->loadScene("bench")) {
    std::fprintf(stderr, "bench: cannot start: %s\n", cold->error().c_str());
    return 1;
  }
  cold->frame();
  double coldMs = msSince(t0);
  World* cw = cold->world();
  int objects = int(cw->allObjects().size());

  int reps = quick ? 3 : 30;
  std::vector<double> loads;
  // The first load belongs to the cold start and is not among these samples.
  for (int i = 0; i < reps; ++i) {
    auto t = Clock::now();
    cold->loadScene("bench");
    loads.push_back(msSince(t));
  }
  std::sort(loads.begin(), loads.end());

  // Open one level, as a player would, then measure frames.
  auto openLevel = [](Engine& e) {
    World& w = *e.world();
    // Stops at the first object called "root", so one level opens and the others stay inactive.
    for (ObjRef r : w.allObjects())
      if (r.name() == "root") {
        r.setActive(true);
        break;
      }
  };
  openLevel(*cold);
  int renderFrames = quick ? 20 : 300;
  // Ten untimed frames keep the one-off cost of opening the level out of the mean.
  for (int i = 0; i < 10; ++i) cold->frame();
  auto tr = Clock::now();
  for (int i = 0; i < renderFrames; ++i) cold->frame();
  double renderMs = msSince(tr) / renderFrames;

  // The drawing engine is still alive here but gets no more frames, so it adds memory and no frame
  // work.
  Engine logic(config(false, "logic"));
  logic.init();
  logic.loadScene("bench");
  openLevel(logic);
  for (int i = 0; i < 10; ++i) logic.frame();
  int logicFrames = quick ? 200 : 5000;
  auto tl = Clock::now();
  for (int i = 0; i < logicFrames; ++i) logic.frame();
  double logicMs = msSince(tl) / logicFrames;

  // Store: idle frames must not write; a frame that changes a key writes once.
  int64_t before = logic.store().transactionCount();
  for (int i = 0; i < 1000; ++i) logic.frame();
  int64_t idle = logic.store().transactionCount() - before;
  before = logic.store().transactionCount();
  for (int i = 0; i < 1000; ++i) {
    // i + 1 runs from 1 to 1000, so every frame brings a value different from the last.
    logic.store().setInt("benchBusy", i + 1);
    logic.frame();
  }
  int64_t busy = logic.store().transactionCount() - before;

  std::printf("Puzzlora benchmark (headless, %d objects, %s)\n", objects, quick ? "quick" : "full");
  std::printf("| measure | value | target |\n|---|---|---|\n");
  // The targets are only printed. A run that misses them still returns 0.
  std::printf("| cold start to first rendered frame | %.1f ms | <= 150 ms |\n", coldMs);
  // The list is sorted, so the middle entry is the median: index 1 of 3, or index 15 of 30, the
  // upper of the two middle values.
  std::printf("| scene load (median of %d) | %.2f ms | |\n", reps, loads[loads.size() / 2]);
  std::printf("| engine frame, no rendering (mean of %d) | %.4f ms | <= 0.2 ms |\n", logicFrames, logicMs);
  std::printf("| rendered 720x1280 frame, software (mean of %d) | %.2f ms | <= 8 ms |\n", renderFrames, renderMs);
  std::printf("| peak memory (max RSS) | %.1f MiB | |\n", peakRssKiB() / 1024.0);
  std::printf("| store transactions, 1000 idle frames | %lld | 0 |\n", (long long)idle);
  std::printf("| store transactions, 1000 frames with a change | %lld | <= 1000 |\n", (long long)busy);
  cold.reset();
  std::error_code ec;
  // Removes the links themselves, not the asset folders they point to. With the error code, a
  // failed removal neither throws nor changes the result.
  fs::remove_all(tmp, ec);
  return 0;
}

}  // namespace pz
