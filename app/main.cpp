// puzzlora: the game in a window, headless, running play scripts, or benchmarking.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/desktop_loop.h"
#include "app/play/runner.h"
#include "app/record/recorder.h"
#include "app/bench.h"
#include "engine/runtime/scene_format.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "game/game.h"
#include "game/services/service_stack.h"
#include "game/settings.h"
#include "platform/device.h"
#include "platform/reminders_command.h"

namespace fs = std::filesystem;

namespace {
std::string defaultAssets(const char* argv0) {
  fs::path exe = fs::weakly_canonical(fs::path(argv0));
  for (fs::path p : {exe.parent_path() / "assets", fs::path("assets")})
    if (fs::exists(p / "scenes")) return p.string();
  return (exe.parent_path() / "assets").string();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Puzzlora, a trick-puzzle game"};
  std::string assets = defaultAssets(argv[0]);
  std::string dataDir, scene, screenshot, record;
  std::vector<std::string> plays, formatPaths;
  bool headless = false, bench = false, benchQuick = false, reminders = false, formatCheck = false;
  int frames = 1;
  app.add_option("--assets", assets, "Folder of the game's assets")->check(CLI::ExistingDirectory);
  app.add_option("--data-dir", dataDir, "Folder of the save data and log (default: the system's app data folder; with --play, a fresh temporary folder per file)");
  app.add_option("--scene", scene, "Scene to start in (default: the settings' start scene)");
  app.add_flag("--headless", headless, "Run without a window");
  auto* framesOpt = app.add_option("--frames", frames, "Frames to run, then quit (headless: default 1)")->check(CLI::PositiveNumber);
  app.add_option("--screenshot", screenshot, "Headless: save the last frame as this PNG");
  auto* recordOpt = app.add_option("--record", record,
                                   "Write the play as a play script that replays it (F9 adds a check of the state)");
  app.add_option("--play", plays, "Run play scripts and report")->check(CLI::ExistingFile)->excludes(recordOpt);
  app.add_flag("--bench", bench, "Measure load, frame and store costs and print a table");
  app.add_flag("--quick", benchQuick, "With --bench: few repetitions (a smoke run)");
  app.add_flag("--notifications", reminders,
               "List the reminders the game scheduled (in --data-dir) and show the due ones through "
               "the desktop's notifier");
  app.add_option("--format-scenes", formatPaths,
                 "Write these scene files (every .json under a folder) the one way: tools/format-scenes");
  app.add_flag("--check", formatCheck, "With --format-scenes: change nothing, say which files are not formatted");
  CLI11_PARSE(app, argc, argv);

  if (!formatPaths.empty()) return pz::formatSceneFiles(formatPaths, formatCheck, stdout);

  if (!plays.empty()) return pz::play::runFiles(plays, {assets, dataDir});
  if (bench) return pz::runBenchmark(assets, benchQuick);

  pz::Settings settings;
  if (!pz::loadSettings(assets + "/settings.json", settings)) return 2;
  if (reminders)
    return pz::runRemindersCommand(dataDir.empty() ? pz::Engine::defaultDataDir(settings.name) : dataDir, stdout);
  pz::EngineConfig cfg;
  pz::nameEngine(settings, cfg);
  cfg.assetsDir = assets;
  cfg.dataDir = dataDir;
  cfg.window = !headless;
  cfg.audio = !headless;  // nobody listens to a headless run
  cfg.drawOnlyChanges = true;  // a still picture is not drawn again, in a window or not
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && std::string(SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "") != "dummy") {
    std::fprintf(stderr,
                 "There is no display to open a window on. Run headless instead:\n"
                 "  xvfb-run -s \"-screen 0 720x1280x24\" %s\n"
                 "  %s --headless --frames 60 --screenshot frame.png\n"
                 "  %s --play tests/scenarios/demo/example.play\n",
                 argv[0], argv[0], argv[0]);
    return 1;
  }
  pz::DesktopDevice desktop;
  std::unique_ptr<pz::Recorder> recorder;
  if (!record.empty()) {
    std::string err;
    recorder = pz::Recorder::open(record, desktop, err);
    if (!recorder) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
    std::fprintf(stderr, "Recording to %s (F9 writes a check of the state).\n", record.c_str());
  }
  pz::log().setMemoryLimit(5000);
  pz::Engine engine(cfg);
  if (!engine.init()) {
    pz::log().error(engine.error());
    return 1;
  }
  pz::Device& device = recorder ? static_cast<pz::Device&>(recorder->device()) : desktop;
  pz::installGame(engine, device);
  // The desktop's own stand-ins for the phone's services: a local account, a video
  // countdown, reminders on disk, shares written to the cache folder. A recording plays
  // with the services a replay has, or the replay would part ways at the first video.
  pz::ServiceStack services(recorder ? pz::ServiceStack::Mode::Scripted : pz::ServiceStack::Mode::Local, settings,
                            [&device] { return device.now(); });
  services.attach(engine);
  if (recorder) recorder->begin(engine, engine.config().seed, scene);
  std::string err;
  if (!engine.loadScene(scene.empty() ? settings.startScene : scene, &err)) return 2;
  int status = 0;
  if (recorder) {
    pz::DesktopOptions opts;
    opts.recorder = recorder.get();
    if (headless || framesOpt->count()) opts.frames = frames;
    status = pz::runDesktop(engine, opts);
    if (headless && !screenshot.empty() && !engine.saveFrame(screenshot)) return 1;
    return status;  // the recording closes its file on the way out
  }
  if (headless) {
    for (int i = 0; i < frames; ++i) engine.frame();
    if (!screenshot.empty() && !engine.saveFrame(screenshot)) status = 1;
    engine.quit();
  } else {
    pz::DesktopOptions opts;
    if (framesOpt->count()) opts.frames = frames;
    status = pz::runDesktop(engine, opts);
  }
  // Everything is saved by now; closing the audio device and the window one by one would
  // only keep the player waiting (about 100 ms), and the system frees them at exit anyway.
  pz::log().closeFile();
  std::fflush(nullptr);
  std::_Exit(status);
}
