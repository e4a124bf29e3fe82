// A recording made from real window events replays to the same state and the same picture,
// and the file is a whole script at every frame, not only at the end.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "app/desktop_loop.h"
#include "app/play/script.h"
#include "app/record/recorder.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "game/services/service_stack.h"
#include "game/settings.h"
#include "tests/unit/runner/runner_fixture.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void mouse(Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = int(at.x);
    e.motion.y = int(at.y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
  }
  push(e);
}

void key(SDL_Scancode sc, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  push(e);
}

// Frames a script runs, by the runner's rules for each input command.
int framesOf(const std::vector<play::Command>& commands) {
  using play::CommandKind;
  int n = 0;
  for (const play::Command& c : commands) {
    switch (c.kind) {
      case CommandKind::Start:
      case CommandKind::Load:
      case CommandKind::Press:
      case CommandKind::Release:
      case CommandKind::PressKey: n += 1; break;
      case CommandKind::Tap: n += 2; break;
      case CommandKind::Frames: n += c.as<play::CountArgs>().count; break;
      case CommandKind::Move: n += c.as<play::MoveArgs>().frames; break;
      case CommandKind::Touches: n += c.as<play::TouchesArgs>().frames + 1; break;
      case CommandKind::Pinch: n += c.as<play::PinchArgs>().frames + 2; break;
      default: break;
    }
  }
  return n;
}

std::string vec(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.5f,%.5f,%.5f", v.x, v.y, v.z);
  return buf;
}

class RecordTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    RunnerTest::TearDown();
  }

  // Plays `scene` headless for `frames` frames with `input` run before each frame's events
  // are read, recording to `file`; `prepare` writes the store before the recording starts;
  // `done` looks at the game after the last frame.
  void record(const std::string& file, const std::string& scene, int frames,
              const std::function<void(Engine&, int)>& input, const std::function<void(Engine&)>& prepare,
              const std::function<void(Engine&)>& done) {
    EngineConfig cfg;
    nameEngine(Settings{}, cfg);
    cfg.assetsDir = assetDir();
    cfg.dataDir = (dir_ / "data").string();
    cfg.cacheDir = (dir_ / "cache").string();
    cfg.window = false;
    Engine engine(cfg);
    ASSERT_TRUE(engine.init()) << engine.error();
    DesktopDevice real;
    std::string err;
    std::unique_ptr<Recorder> rec = Recorder::open(file, real, err);
    ASSERT_TRUE(rec) << err;
    installGame(engine, rec->device());
    Settings settings;
    loadSettings(assetDir() + "/settings.json", settings);
    ServiceStack services(ServiceStack::Mode::Scripted, settings, [&] { return rec->device().now(); });
    services.attach(engine);
    prepare(engine);
    rec->begin(engine, cfg.seed, scene);
    ASSERT_TRUE(engine.loadScene(scene, &err)) << err;
    DesktopOptions opts;
    opts.recorder = rec.get();
    opts.frames = frames;
    opts.beforeEvents = [&](int n) { input(engine, n); };
    ASSERT_EQ(runDesktop(engine, opts), 0);
    done(engine);
  }

  static Vec2 screenOf(Engine& e, const std::string& name) {
    World& w = *e.world();
    for (ObjRef r : w.allObjects())
      if (r.name() == name) return e.view().toScreen(w.worldPosition(r));
    ADD_FAILURE() << "no object " << name;
    return {};
  }
  static ObjRef object(Engine& e, const std::string& name) {
    for (ObjRef r : e.world()->allObjects())
      if (r.name() == name) return r;
    return {};
  }
};

TEST_F(RecordTest, DragTapPinchAndTiltReplayToTheSameStateAndPicture) {
  const std::string file = (dir_ / "played.play").string();
  const std::string recordedShot = (dir_ / "recorded.png").string();
  const std::string midway = (dir_ / "midway.play").string();
  const int total = 130, cut = 70;
  Vec2 from, pinchAt, poke;
  Vec3 ball, checked, stays, picture;
  bool dragSectionShown = true;

  // Eased moves, uneven like a hand's, so they replay as single-frame moves.
  auto eased = [](Vec2 a, Vec2 b, int i, int n) {
    float t = float(i) / float(n);
    return a + (b - a) * (t * t);
  };
  auto input = [&](Engine& e, int n) {
    if (n == 5) mouse(SDL_MOUSEBUTTONDOWN, from = screenOf(e, "Checked"));
    if (n > 5 && n <= 15) mouse(SDL_MOUSEMOTION, eased(from, {600, 900}, n - 5, 10));
    if (n == 16) mouse(SDL_MOUSEBUTTONUP, {600, 900});
    // A click off the centre of a draggable is no tap: it may move the piece to the finger.
    if (n == 20) mouse(SDL_MOUSEBUTTONDOWN, poke = screenOf(e, "Stays") + Vec2{14, 9});
    if (n == 21) mouse(SDL_MOUSEBUTTONUP, poke);
    if (n == 25) mouse(SDL_MOUSEBUTTONDOWN, screenOf(e, "TabPinch"));
    if (n == 26) mouse(SDL_MOUSEBUTTONUP, screenOf(e, "TabPinch"));
    // Ctrl held: the second finger mirrors the mouse about where it went down.
    if (n == 35) key(SDL_SCANCODE_LCTRL, true);
    if (n == 36) mouse(SDL_MOUSEBUTTONDOWN, pinchAt = screenOf(e, "FramePicture"));
    if (n > 36 && n <= 44) mouse(SDL_MOUSEMOTION, eased(pinchAt, pinchAt + Vec2{16, 0}, n - 36, 8));
    if (n == 46) mouse(SDL_MOUSEBUTTONUP, pinchAt + Vec2{16, 0});
    if (n == 47) key(SDL_SCANCODE_LCTRL, false);
    if (n == 55) mouse(SDL_MOUSEBUTTONDOWN, screenOf(e, "TabTilt"));
    if (n == 56) mouse(SDL_MOUSEBUTTONUP, screenOf(e, "TabTilt"));
    if (n == 60) key(SDL_SCANCODE_A, true);
    if (n == 66) key(SDL_SCANCODE_W, true);
    if (n == 80) key(SDL_SCANCODE_A, false);
    if (n == 84) key(SDL_SCANCODE_W, false);
    if (n == 50) key(SDL_SCANCODE_F9, true);
    if (n == 51) key(SDL_SCANCODE_F9, false);
    // A steady straight move is one command.
    if (n == 100) mouse(SDL_MOUSEBUTTONDOWN, {100, 1200});
    if (n > 100 && n <= 104) mouse(SDL_MOUSEMOTION, {100.f + 10.f * float(n - 100), 1200});
    if (n == 106) mouse(SDL_MOUSEBUTTONUP, {140, 1200});
    if (n == cut) std::filesystem::copy_file(file, midway);
  };
  auto prepare = [](Engine& e) {
    e.store().setInt("IQ", 7);
    e.store().setString("recordProbe", "two words, \"quoted\"");
    e.store().commit();
  };
  auto done = [&](Engine& e) {
    World& w = *e.world();
    ball = w.worldPosition(object(e, "Ball"));
    checked = w.worldPosition(object(e, "Checked"));
    stays = w.worldPosition(object(e, "Stays"));
    picture = object(e, "FramePicture").scale();
    dragSectionShown = object(e, "DragSection").activeSelf();
    ASSERT_TRUE(e.saveFrame(recordedShot));
  };
  record(file, "components_demo", total, input, prepare, done);

  // The play moved things, or the comparison below proves nothing.
  EXPECT_FALSE(dragSectionShown);
  EXPECT_GT(picture.x, 0.6f);
  EXPECT_LT(ball.x, -1.6f);

  const std::string text = readText(file);
  for (const char* line : {"seed 1\n", "key \"IQ\" = 7\n", "key \"recordProbe\" = \"two words, \\\"quoted\\\"\"\n",
                           "load components_demo\n", "tap @TabPinch\n", "tap @TabTilt\n", "accel -0.5,-1,0\n",
                           "accel rest\n", "expect key:IQ == 7\n", "release\n",
                           "expect hidden DemoZoomLevel.V\n", "expect hidden DemoZoomLevel.X\n",
                           "press 100,1200\nmove 140,1200 frames 4\nframes 1\nrelease\n"})
    EXPECT_NE(text.find(line), std::string::npos) << "no line " << line << "in\n" << text;
  EXPECT_NE(text.find("pinch "), std::string::npos) << text;
  EXPECT_EQ(text.find("tap @Stays"), std::string::npos) << text;
  // F9 and the end each write the state.
  size_t checks = 0;
  for (size_t at = text.find("# the state at frame"); at != std::string::npos; at = text.find("# the state at frame", at + 1))
    ++checks;
  EXPECT_EQ(checks, 2u) << text;

  play::ParseResult parsed = play::parseScript(text, file);
  ASSERT_TRUE(parsed.ok()) << parsed.error->toString() << "\n" << text;
  EXPECT_EQ(framesOf(parsed.commands), total) << text;

  // Screenshots in scripts are relative to the folder the run started in.
  const std::string replayShot = "record_test_replayed.png";
  std::ofstream(file, std::ios::app) << "expect wpos:@Ball == " << vec(ball) << "\n"
                                     << "expect wpos:@Checked == " << vec(checked) << "\n"
                                     << "expect wpos:@Stays == " << vec(stays) << "\n"
                                     << "expect scale:@FramePicture == " << vec(picture) << "\n"
                                     << "screenshot " << replayShot << "\n";
  RunOutput r = run({file});
  EXPECT_EQ(r.code, 0) << r << readText(file);
  EXPECT_EQ(r.last(), "1 passed, 0 failed") << r;
  const std::string a = readText(recordedShot), b = readText(replayShot);
  EXPECT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the replay's last frame differs from the recording's";
  std::filesystem::remove(replayShot);

  // Cut short mid-play, the file still replays, to the frame it had reached.
  const std::string cutText = readText(midway);
  play::ParseResult cutParsed = play::parseScript(cutText, midway);
  ASSERT_TRUE(cutParsed.ok()) << cutParsed.error->toString() << "\n" << cutText;
  EXPECT_EQ(framesOf(cutParsed.commands), cut) << cutText;
  RunOutput rc = run({midway});
  EXPECT_EQ(rc.code, 0) << rc << cutText;
}

// A stage level answered with two resting fingers: the level opens through its buttons, the
// fingers replay as touches, and the checks name the level's marks.
TEST_F(RecordTest, TwoFingersOnAStageLevelReplayWithTheLevelsMarks) {
  const std::string file = (dir_ / "level.play").string();
  auto tapAt = [](Vec2 p) {
    mouse(SDL_MOUSEBUTTONDOWN, p);
    return p;
  };
  Vec2 last;
  bool open = false, wrong = false;
  auto input = [&](Engine& e, int n) {
    if (n == 5 || n == 10) last = tapAt(screenOf(e, "Right"));
    if (n == 15) last = tapAt(screenOf(e, "Level34Button"));
    if (n == 6 || n == 11 || n == 16) mouse(SDL_MOUSEBUTTONUP, last);
    if (n == 25) key(SDL_SCANCODE_RSHIFT, true);
    if (n == 26) mouse(SDL_MOUSEBUTTONDOWN, {360, 1000});
    if (n == 40) mouse(SDL_MOUSEBUTTONUP, {360, 1000});
    if (n == 41) key(SDL_SCANCODE_RSHIFT, false);
    if (n == 44) {
      open = object(e, "r34").visible();
      wrong = object(e, "X").activeSelf();
    }
    if (n == 45) key(SDL_SCANCODE_F9, true);
    // Home: the game loads the menu, and the script checks it did.
    if (n == 48) last = tapAt(screenOf(e, "Home"));
    if (n == 49) mouse(SDL_MOUSEBUTTONUP, last);
  };
  auto prepare = [](Engine& e) { e.store().setInt("IQ", 33); };
  record(file, "Stage1", 60, input, prepare, [](Engine&) {});
  EXPECT_TRUE(open);
  EXPECT_TRUE(wrong);

  const std::string text = readText(file);
  // The tap on the tile lands on its unlock mark, the tile's topmost part that takes taps.
  for (const char* line : {"load Stage1\n", "tap @Right\n", "tap @u34\n", "touches 2 frames 14\n",
                           "expect shown l34.X\n", "expect hidden l34.V\n",
                           "tap @Home\nexpect scene == \"main\"\n"})
    EXPECT_NE(text.find(line), std::string::npos) << "no line " << line << "in\n" << text;
  RunOutput r = run({file});
  EXPECT_EQ(r.code, 0) << r << text;
}

TEST_F(RecordTest, AnUnwritableFileIsRefusedAtOnceSayingWhy) {
  DesktopDevice real;
  std::string err;
  const std::string path = (dir_ / "no-such-folder" / "x.play").string();
  EXPECT_EQ(Recorder::open(path, real, err), nullptr);
  EXPECT_NE(err.find("cannot record to " + path), std::string::npos) << err;
  EXPECT_NE(err.find("No such file"), std::string::npos) << err;
}

}  // namespace
}  // namespace pz::test
