// The run of one play script: its instance, the setup, game and direct commands, and the
// table that sends each command kind to its member.
#include "app/play/runner.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/play/file_run.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/settings.h"

namespace pz::play {

namespace fs = std::filesystem;

namespace {

std::string deviceLanguageName(DeviceLanguage l) {
  switch (l) {
    case DeviceLanguage::English:
      return "English";
    case DeviceLanguage::German:
      return "German";
    case DeviceLanguage::Russian:
      return "Russian";
    case DeviceLanguage::French:
      return "French";
    case DeviceLanguage::Chinese:
      return "Chinese";
    case DeviceLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case DeviceLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case DeviceLanguage::Japanese:
      return "Japanese";
    case DeviceLanguage::Spanish:
      return "Spanish";
    case DeviceLanguage::Italian:
      return "Italian";
    case DeviceLanguage::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// Draws one frame in this many; a script's screenshots get their frame drawn regardless.
constexpr int kDrawEvery = 300;

// Commands that certainly step at least one frame.
bool stepsAFrame(const Command& c) {
  // framesToDraw() ends its search on a true, so true must be certain: a wrong one could leave the
  // screenshot's frame undrawn, while a false only costs extra drawing.
  switch (c.kind) {
    case CommandKind::Start:
    case CommandKind::Load:
    case CommandKind::Restart:
    case CommandKind::Tap:
    case CommandKind::Drag:
      return true;
    case CommandKind::Frames:
    case CommandKind::Steps:
      return c.as<CountArgs>().count >= 1;
    case CommandKind::Wait:
      // Rounds exactly as wait() does, so both agree on short waits: 0.4 of a frame gives 0 frames
      // and 0.6 gives 1.
      return std::lround(c.as<WaitArgs>().seconds / kFrame) >= 1;
    default:
      return false;
  }
}

// Which commands must draw their frames: those that may run the last frame before a
// screenshot, so the saved picture is exactly the one a run drawing every frame saves.
std::vector<bool> framesToDraw(const std::vector<Command>& commands) {
  std::vector<bool> draw(commands.size(), false);
  for (size_t s = 0; s < commands.size(); ++s) {
    if (commands[s].kind != CommandKind::Screenshot) continue;
    // Walks back from the screenshot to the nearest command that certainly steps a frame. For tap,
    // set, show, screenshot it marks show, set and tap, then stops. The test comes before the
    // decrement, so index 0 is still visited and a screenshot in first place marks nothing.
    for (size_t i = s; i-- > 0;) {
      draw[i] = true;
      if (stepsAFrame(commands[i])) break;
    }
  }
  return draw;
}

using CommandRun = void (FileRun::*)(const Command&);

struct CommandEntry {
  CommandKind kind;
  CommandRun run;
};

// In CommandKind order, so a kind is its own index; the static_assert below keeps it so.
constexpr std::array<CommandEntry, 46> kCommandRuns{{
    {CommandKind::Seed, &FileRun::seed},
    {CommandKind::Key, &FileRun::key},
    {CommandKind::DeviceLanguage, &FileRun::deviceLanguage},
    {CommandKind::DeviceNet, &FileRun::deviceNet},
    {CommandKind::DeviceClock, &FileRun::deviceClock},
    {CommandKind::ServiceSignin, &FileRun::service},
    {CommandKind::ServicePlayer, &FileRun::service},
    {CommandKind::ServiceAds, &FileRun::service},
    {CommandKind::ServiceAdsResult, &FileRun::service},
    {CommandKind::Start, &FileRun::start},
    {CommandKind::Load, &FileRun::load},
    {CommandKind::Restart, &FileRun::restart},
    {CommandKind::Kill, &FileRun::kill},
    {CommandKind::Frames, &FileRun::runFrames},
    {CommandKind::Wait, &FileRun::wait},
    {CommandKind::Steps, &FileRun::steps},
    {CommandKind::Tap, &FileRun::tap},
    {CommandKind::QuickTap, &FileRun::quickTap},
    {CommandKind::Press, &FileRun::press},
    {CommandKind::Move, &FileRun::move},
    {CommandKind::Release, &FileRun::release},
    {CommandKind::Drag, &FileRun::drag},
    {CommandKind::Touches, &FileRun::touches},
    {CommandKind::Pinch, &FileRun::pinch},
    {CommandKind::Swipe, &FileRun::swipe},
    {CommandKind::Accel, &FileRun::accel},
    {CommandKind::Axis, &FileRun::axis},
    {CommandKind::PressKey, &FileRun::pressKey},
    {CommandKind::Call, &FileRun::call},
    {CommandKind::Set, &FileRun::set},
    {CommandKind::Show, &FileRun::show},
    {CommandKind::Hide, &FileRun::hide},
    {CommandKind::ContactBegin, &FileRun::contactBegin},
    {CommandKind::ContactEnd, &FileRun::contactEnd},
    {CommandKind::Collide, &FileRun::collide},
    {CommandKind::ExpectShown, &FileRun::expectShown},
    {CommandKind::ExpectHidden, &FileRun::expectShown},
    {CommandKind::ExpectVisible, &FileRun::expectShown},
    {CommandKind::ExpectInvisible, &FileRun::expectShown},
    {CommandKind::ExpectDestroyed, &FileRun::expectDestroyed},
    {CommandKind::ExpectCompare, &FileRun::expectCompare},
    {CommandKind::ExpectLog, &FileRun::expectLog},
    {CommandKind::ExpectNoLog, &FileRun::expectNoLog},
    {CommandKind::Let, &FileRun::let},
    {CommandKind::Screenshot, &FileRun::screenshot},
    {CommandKind::Print, &FileRun::print},
}};

// A kind left out, doubled or moved breaks the build here, before run() could index the wrong row.
// The last test ties the table's size to Print, so Print has to stay the last kind.
constexpr bool inKindOrder() {
  for (std::size_t i = 0; i < kCommandRuns.size(); ++i)
    if (std::size_t(kCommandRuns[i].kind) != i) return false;
  return std::size_t(CommandKind::Print) + 1 == kCommandRuns.size();
}
static_assert(inKindOrder(), "kCommandRuns holds every CommandKind once, in order");

}  // namespace

FileRun::FileRun(std::string file, const RunOptions& opts)
    : file_(std::move(file)), opts_(opts), services_(opts.assetsDir, device_) {
  log_start_ = log().lines().size();
}

FileRun::~FileRun() {
  // The game goes first, so it no longer runs while its folders are removed. With ec passed in,
  // remove_all() reports file errors there instead of throwing from a destructor.
  game_.reset();
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

// Makes the folders launch() needs, so call it before run(). The result is an error text, or
// nullopt when all is ready.
std::optional<std::string> FileRun::prepare() {
  static int counter = 0;
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  if (ec) {
    const char* named = std::getenv("TMPDIR");
    return std::string("no temporary folder to run in: ") + (named ? named : "the system's") +
           " (" + ec.message() + "; set TMPDIR to a writable folder)";
  }
  // The process id separates runs going on at the same time and the counter separates files of one
  // run: the second file of process 4120 gets puzzlora-play-4120-2.
  const fs::path dir =
      tmp / ("puzzlora-play-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  // Without a dataDir each file gets a data folder of its own inside dir; with one, the files of a
  // run share it.
  data_dir_ = opts_.dataDir.empty() ? dir / "data" : fs::path(opts_.dataDir);
  // dir has to come first: dir_ is set as soon as it exists, so the destructor removes it even
  // when a later folder fails.
  for (const fs::path& d : {dir, dir / "cache", data_dir_}) {
    fs::create_directories(d, ec);
    if (ec) return "cannot create the folder " + d.string() + ": " + ec.message();
    if (d == dir) dir_ = dir;  // ours to remove from here on
  }
  return std::nullopt;
}

// Returns 0 when all commands pass, 1 on a check that did not hold and 2 on a script error,
// stopping at the first of these. The whole text is parsed before any command runs, so a syntax
// error late in the file means nothing was executed.
int FileRun::run(const std::string& text) {
  ParseResult parsed = parseScript(text, file_);
  if (!parsed.ok()) {
    std::printf("%s\n", oneLine(parsed.error->toString()).c_str());
    return 2;
  }
  std::vector<bool> drawn = framesToDraw(parsed.commands);
  for (size_t i = 0; i < parsed.commands.size(); ++i) {
    const Command& c = parsed.commands[i];
    line_ = c.line;
    draw_command_ = drawn[i];
    try {
      (this->*kCommandRuns[std::size_t(c.kind)].run)(c);
    } catch (const Failure& f) {
      std::printf("%s:%d: %s\n", file_.c_str(), c.line, oneLine(f.text).c_str());
      return 1;
    } catch (const ScriptError& e) {
      std::printf("%s:%d: %s\n", file_.c_str(), c.line, oneLine(e.text).c_str());
      return 2;
    }
  }
  return 0;
}

// ------------------------------------------------------------ instance

Engine& FileRun::engine() {
  // The game starts at the first command that needs it, so seed and device commands ahead of that
  // only fill the members launch() reads.
  if (!game_.running()) launch();
  return game_.engine();
}

void FileRun::launch() {
  EngineConfig cfg;
  Settings settings;
  loadSettings(opts_.assetsDir + "/settings.json", settings);
  nameEngine(settings, cfg);
  cfg.assetsDir = opts_.assetsDir;
  cfg.dataDir = data_dir_.string();
  cfg.cacheDir = (dir_ / "cache").string();
  cfg.window = false;
  cfg.drawEvery = kDrawEvery;
  cfg.audio = false;  // sound state is kept all the same; no script listens for a device
  // restart and kill come through here again, so the relaunched game gets the current seed_ and
  // the same data folder.
  cfg.seed = seed_;
  if (!game_.launch(cfg, device_)) throw ScriptError{"cannot start the game: " + game_.engine().error()};
  services_.install(game_.engine());
  fingers_.clear();
}

World& FileRun::world() {
  World* w = engine().world();
  if (!w) throw ScriptError{"no scene is loaded (use start or load first)"};
  return *w;
}

void FileRun::frame() {
  Engine& e = engine();
  // Draw flag and fingers are handed over before the step, so they apply to this frame. The step
  // is the fixed kFrame, whatever real time has passed.
  e.setDrawAlways(draw_command_);
  e.input().setFingers(fingers_);
  game_.frame(kFrame);
}

void FileRun::frames(int n) {
  // Only the last of a run can be the picture a screenshot saves.
  bool draw = draw_command_;
  // With n of 3 and drawing wanted, the flags are false, false, true. With n of 0 the flag stays
  // false until run() sets it for the next command.
  draw_command_ = false;
  for (int i = 0; i < n; ++i) {
    if (i == n - 1) draw_command_ = draw;
    frame();
  }
}

void FileRun::loadScene(const std::string& name) {
  std::string err;
  if (!engine().loadScene(name, &err)) throw ScriptError{"cannot load scene " + name + ": " + err};
  // start, load and restart all come through here, and this frame is what lets stepsAFrame()
  // promise one for them.
  frame();
}

void FileRun::startGame() {
  Settings s;
  loadSettings(opts_.assetsDir + "/settings.json", s);
  loadScene(s.startScene);
}

// ------------------------------------------------------------ setup

void FileRun::seed(const Command& c) {
  seed_ = uint32_t(c.as<SeedArgs>().seed);
  // A running game is reseeded at once; otherwise launch() passes seed_ on. Asking running()
  // avoids a launch just for this.
  if (game_.running()) game_.engine().random().seed(seed_);
}

void FileRun::key(const Command& c) {
  const auto& k = c.as<KeyArgs>();
  // The store is reached through the engine, so key launches the game if nothing has yet. The
  // literal's type picks a number or a text entry.
  if (auto* i = std::get_if<std::int64_t>(&k.value))
    engine().store().setInt(k.name, int32_t(*i));
  else
    engine().store().setString(k.name, std::get<std::string>(k.value));
  engine().store().commit();  // another program's write is on disk at once
}

void FileRun::deviceLanguage(const Command& c) {
  device_.language = deviceLanguageName(c.as<LanguageArgs>().language);
}

void FileRun::deviceNet(const Command& c) {
  Network n = c.as<NetArgs>().network;
  device_.net = n == Network::None     ? Reachability::None
                : n == Network::Mobile ? Reachability::Mobile
                                       : Reachability::Wifi;
}

void FileRun::deviceClock(const Command& c) {
  const LocalTime& t = c.as<ClockArgs>().time;
  device_.setClock({t.year, t.month, t.day, t.hour, t.minute, 0});
}

void FileRun::service(const Command& c) {
  services_.command(c);
}

// ------------------------------------------------------------ game

void FileRun::start(const Command&) {
  startGame();
}

void FileRun::load(const Command& c) {
  loadScene(c.as<SceneArgs>().scene);
}

void FileRun::restart(const Command&) {
  // Differs from kill only in ending the game through quit() instead of abandon(); both then
  // launch again and load the start scene.
  game_.quit();
  launch();
  startGame();
}

void FileRun::kill(const Command&) {
  game_.abandon();
  launch();
  startGame();
}

void FileRun::runFrames(const Command& c) {
  // Called for its check alone: without a scene the command ends in a ScriptError instead of
  // stepping frames.
  world();
  frames(c.as<CountArgs>().count);
}

void FileRun::wait(const Command& c) {
  world();
  frames(int(std::lround(c.as<WaitArgs>().seconds / kFrame)));
}

void FileRun::steps(const Command& c) {
  world();
  // Counts physics steps, not frames, which need not match: from 120 with a count of 3 the loop
  // runs until physicsSteps reaches at least 123.
  uint64_t target = engine().time().physicsSteps + uint64_t(c.as<CountArgs>().count);
  for (int guard = 0; engine().time().physicsSteps < target; ++guard) {
    if (guard > 1'000'000) throw Failure{"physics does not advance (time scale 0?)"};
    // Uses frame() and not frames(), as it is not known ahead which frame is the last, so with
    // drawing wanted each one is drawn.
    frame();
  }
}

// ------------------------------------------------------------ direct

void FileRun::call(const Command& c) {
  const auto& m = c.as<CallArgs>().handler;
  Component* comp = resolveComponent(m.owner);
  const HandlerInfo* h = comp->classInfo().handler(m.name);
  if (!h) throw ScriptError{comp->name() + " has no handler " + m.name};
  // Runs at once, without a frame; whatever the handler leaves for later frames waits for the next
  // command that steps.
  h->call(*comp);
}

void FileRun::set(const Command& c) {
  const auto& s = c.as<SetArgs>();
  setFieldValue(s.field, eval(s.value));
}

void FileRun::show(const Command& c) {
  resolveObject(c.as<ObjectArgs>().object).setActive(true);
}

void FileRun::hide(const Command& c) {
  resolveObject(c.as<ObjectArgs>().object).setActive(false);
}

void FileRun::contact(const PairArgs& a, int kind) {
  // Both targets are resolved before anything is sent, so callbacks of the first cannot change who
  // the second is.
  ObjRef x = resolveObject(a.first), y = resolveObject(a.second);
  auto send = [&](ObjRef to, ObjRef other) {
    for (Component* c : world().componentsOf(to)) {
      // Tested again for each component, since a callback before it may have disabled it or hidden
      // the object.
      if (!c->enabled || !to.visible()) continue;
      if (kind == 0)
        c->onTriggerEnter(other);
      else if (kind == 1)
        c->onTriggerExit(other);
      else
        c->onCollisionEnter(other);
    }
  };
  send(x, y);
  send(y, x);
}

void FileRun::contactBegin(const Command& c) {
  contact(c.as<PairArgs>(), 0);
}

void FileRun::contactEnd(const Command& c) {
  contact(c.as<PairArgs>(), 1);
}

void FileRun::collide(const Command& c) {
  contact(c.as<PairArgs>(), 2);
}

int runFiles(const std::vector<std::string>& files, const RunOptions& options) {
  // Headless and silent whatever the environment says.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  log().setEcho(std::getenv("PUZZLORA_PLAY_ECHO") != nullptr);
  int passed = 0, failed = 0, errors = 0;
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::printf("%s:0: cannot read the file\n", f.c_str());
      ++errors;
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    int r;
    {
      // The inner block ends the FileRun before the next file starts, so the game is gone and its
      // temporary folder dealt with by then.
      FileRun run(f, options);
      if (std::optional<std::string> error = run.prepare()) {
        std::printf("%s:0: %s\n", f.c_str(), error->c_str());
        r = 2;
      } else {
        r = run.run(ss.str());
      }
    }
    if (r == 0)
      ++passed;
    else if (r == 1)
      ++failed;
    else
      ++errors;
  }
  // Errors are shown among the failed: 3 passes, 1 failure and 1 error print 3 passed, 2 failed.
  // The result keeps them apart, with 2 for errors ahead of 1 for failures.
  std::printf("%d passed, %d failed\n", passed, failed + errors);
  std::fflush(stdout);
  return errors ? 2 : failed ? 1 : 0;
}

}  // namespace pz::play
