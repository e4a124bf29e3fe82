/*
 * Owns the subsystems and the current world, and advances them together one frame at a time.
 * init() must succeed before scenes are loaded, because loading asks the picture cache which
 * pictures exist. Both ways of loading end in adopt(), which replaces the world only when the new
 * one was built. Requests made by running scene code are parked as a name and served as the last
 * act of frame(), when nothing there uses the old world any more. Drawing is optional, so a frame
 * may update the world without producing a picture.
 */
#include "engine/runtime/engine.h"

#include <SDL.h>

#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/core/parts/register.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/scene_loader.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/font_chain.h"
#include "engine/render/picture_cache.h"
#include "engine/render/render_target.h"
#include "engine/render/screenshot.h"
#include "engine/store/store.h"

namespace pz {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxStepsPerFrame = 8;  // a long stall must not snowball into more work
}

// The seed is read from config_, not from the parameter, which has been moved from by then; this
// relies on config_ being declared before random_.
Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  registerEngineParts();
  registerPhysicsParts();
}

Engine::~Engine() {
  // The audio worker may be inside SDL; let it finish before SDL is shut down around it.
  if (audio_) audio_->waitForOpener();
  if (!abandoned_) quit();
  // Users go before what they refer to: physics before the world, the scene renderer before fonts
  // and pictures, and those before the target whose SDL renderer they were given. Explicit resets
  // are needed because members would otherwise be destroyed only after SDL has been shut down.
  physics_.reset();
  world_.reset();
  renderer_.reset();
  fonts_.reset();
  pictures_.reset();
  target_.reset();
  audio_.reset();
  if (sdl_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
}

std::string Engine::defaultDataDir(const std::string& name) {
  std::string dir = ".";
  // The name serves as both organisation and application; SDL allocates the returned string, so it
  // must go back through SDL_free.
  if (char* p = SDL_GetPrefPath(name.c_str(), name.c_str())) {
    dir = p;
    SDL_free(p);
  }
  return dir;
}

bool Engine::init() {
  if (config_.name.empty() || config_.files.empty()) {
    error_ = "the game gave the engine no name for its window, data folder and files";
    return false;
  }
  data_dir_ = config_.dataDir.empty() ? defaultDataDir(config_.name) : config_.dataDir;
  std::error_code ec;
  // The error_code overload keeps a failure here from throwing.
  fs::create_directories(data_dir_, ec);
  cache_dir_ = config_.cacheDir.empty() ? (fs::path(data_dir_) / "cache").string() : config_.cacheDir;
  fs::create_directories(cache_dir_, ec);
  log().openFile((fs::path(data_dir_) / (config_.files + ".log")).string());
  store_ = Store::open((fs::path(data_dir_) / (config_.files + ".db")).string());

  // Opened after the first frame, off the main thread (see frame()).
  audio_ = std::make_unique<AudioSystem>();

  if (!config_.render) {
    // Still answers which pictures exist, so scene checks are the same headless.
    pictures_ = std::make_unique<PictureCache>(nullptr, PictureDirs::underAssets(config_.assetsDir));
  } else {
    // A software renderer on a surface needs no video driver: headless never talks to a display.
    Uint32 systems = config_.window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
      error_ = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    sdl_video_ = true;
    target_ = config_.window ? RenderTarget::createWindowed(config_.name) : RenderTarget::createHeadless();
    if (!target_) {
      error_ = std::string("cannot create the renderer: ") + SDL_GetError();
      return false;
    }
    pictures_ = std::make_unique<PictureCache>(target_->renderer(), PictureDirs::underAssets(config_.assetsDir));
    std::vector<FontFace> faces;
    if (config_.fonts.empty()) {
      std::string f = config_.assetsDir + "/fonts/";
      // Chinese and Japanese draw the same characters in different shapes: each language
      // gets its own face, the other's only fills in.
      const bool later = config_.fontsArriveLater;
      faces = {{f + "NotoSans-Bold.ttf", true, ""},
               {f + "NotoSansSC-Bold.otf", true, "ZH", later},
               {f + "NotoSansJP-Bold.otf", true, "JA", later},
               {f + "NotoSans-Regular.ttf", false, ""},
               {f + "NotoSansSC-Regular.otf", false, "ZH", later},
               {f + "NotoSansJP-Regular.otf", false, "JA", later}};
      if (later) {
        faces.insert(faces.begin() + 1, {f + "NotoSansCJK-Names-Bold.otf", true, ""});
        // Position 5 counts the face inserted just above: the regular Latin face has moved from 3
        // to 4, so this one lands right after it, ahead of the language faces.
        faces.insert(faces.begin() + 5, {f + "NotoSansCJK-Names-Regular.otf", false, ""});
      }
    } else {
      // Weight is judged from the whole path, folders included, and no language is assigned.
      for (auto& p : config_.fonts) faces.push_back({p, p.find("Bold") != std::string::npos, {}});
    }
    fonts_ = std::make_unique<FontChain>(target_->renderer(), faces);
    renderer_ = std::make_unique<SceneRenderer>(target_->renderer(), *pictures_, *fonts_);
  }
  return true;
}

WorldServices Engine::services() {
  WorldServices s;
  s.store = store_.get();
  s.input = &input_;
  s.time = &time_;
  s.audio = audio_.get();
  s.random = &random_;
  // Only records the name: loading at once would destroy the world whose code is making the call.
  s.loadScene = [this](const std::string& n) { requestScene(n); };
  s.host = host_;
  return s;
}

const std::string& Engine::sceneName() const {
  // Gives the returned reference something lasting to point at when no world is loaded.
  static const std::string none;
  return world_ ? world_->sceneName : none;
}

SceneLoadOptions Engine::loadOptions() {
  SceneLoadOptions opts;
  opts.sceneDir = config_.assetsDir + "/scenes";
  opts.pictureExists = [this](const std::string& p) { return pictures_->exists(p); };
  return opts;
}

bool Engine::adopt(SceneLoadResult r, std::string* error) {
  if (!r.world) {
    log().error("scene load failed: " + r.error);
    if (error) *error = r.error;
    return false;
  }
  // Reached only once the new world exists, so a failed load leaves both the store and the current
  // scene untouched.
  if (store_) store_->checkpoint();
  swapWorld(std::move(r.world));
  return true;
}

bool Engine::loadScene(const std::string& name, std::string* error) {
  const SceneLoadOptions opts = loadOptions();
  std::string file = name;
  for (const std::string& folder : config_.sceneFolders) {
    std::error_code ec;
    // The scene folder itself wins, then the first listed subfolder that has the file. With
    // "demos" listed, "intro" found only there loads as "demos/intro" but keeps the scene name
    // "intro". If nothing matches, the plain name goes to the loader.
    if (fs::exists(fs::path(opts.sceneDir) / (name + ".json"), ec)) break;
    if (fs::exists(fs::path(opts.sceneDir) / folder / (name + ".json"), ec)) {
      file = folder + "/" + name;
      break;
    }
  }
  // The pz:: qualifier is required, since the member of the same name hides the free function.
  SceneLoadResult r = pz::loadScene(file, services(), opts);
  if (r.world) r.world->sceneName = name;
  return adopt(std::move(r), error);
}

bool Engine::loadSceneText(const std::string& json, const std::string& name, std::string* error) {
  SceneLoadResult r = pz::loadSceneText(json, name + ".json", services(), loadOptions());
  if (r.world) r.world->sceneName = name;
  return adopt(std::move(r), error);
}

void Engine::swapWorld(std::unique_ptr<World> w) {
  redrawNext();
  // The physics world was built on the old world, so it must go before that world is replaced.
  physics_.reset();
  world_ = std::move(w);
  physics_ = std::make_unique<PhysicsWorld>(*world_);
  // Leftover step time and the pressed object belong to the old scene and must not carry into the
  // new one.
  physics_accumulator_ = 0;
  pressed_ = {};
  input_.cursorVisible = true;
  if (renderer_) renderer_->sceneChanged();
  // Called last, so the callback finds the new world and its physics in place.
  if (onSceneLoaded) onSceneLoaded(*world_);
}

View Engine::view() const { return world_ ? View::of(*world_) : View{}; }

ObjRef Engine::hitTest(Vec2 screen) const {
  if (!world_) return {};
  Vec3 p = view().toWorld(screen);
  auto order = drawOrder(*world_);
  // Walks the draw order backwards, so what was drawn last, on top, is tested first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // What a clip hides cannot be touched either.
    if (WorldRect clip; clipOf(*world_, *it, clip) && !clip.contains(p)) continue;
    for (Component* c : world_->componentsOf(*it))
      if (c->enabled && c->hitTest(p)) return *it;
  }
  return {};
}

void Engine::deliverPointer() {
  if (!world_) return;
  PointerEvent ev{input_.pointerPosition(), view().toWorld(input_.pointerPosition())};
  auto send = [&](ObjRef to, auto fn) {
    for (Component* c : world_->componentsOf(to)) {
      // Rechecked before each component, because the previous callback may have hidden or
      // destroyed the object.
      if (!to.get() || !to.get()->visible()) return;
      if (c->enabled) fn(*c);
    }
  };
  // A press made this frame is left to the edge loop below, so dragging starts on a later frame.
  if (input_.pointerHeld() && pressed_ && !input_.pointerPressedThisFrame())
    send(pressed_, [&](Component& c) { c.onPointerDrag(ev); });
  // A quick tap can press and release between two frames: each edge is delivered where it
  // happened, in order, so the click still lands.
  for (const PointerEdge& edge : input_.pointerEdges()) {
    PointerEvent at{edge.at, view().toWorld(edge.at)};
    if (edge.down) {
      pressed_ = hitTest(edge.at);
      if (pressed_) send(pressed_, [&](Component& c) { c.onPointerDown(at); });
    } else if (pressed_) {
      ObjRef was = pressed_;
      // Cleared before the callbacks run, with a copy kept to address them.
      pressed_ = {};
      send(was, [&](Component& c) { c.onPointerUp(at); });
      // A click needs the release to land on the object that was pressed. The test runs after
      // onPointerUp, so an object that hides itself there gets no click.
      if (hitTest(edge.at) == was) send(was, [&](Component& c) { c.onPointerClick(at); });
    }
  }
}

void Engine::redraw() {
  if (world_ && renderer_) renderer_->draw(*world_);
}

void Engine::frame(float unscaledDelta) {
  if (!world_) return;
  World& w = *world_;
  time_.frame += 1;
  time_.unscaledDelta = unscaledDelta;
  time_.unscaledTime += unscaledDelta;
  time_.delta = unscaledDelta * time_.timeScale;
  // Advanced first, so a wait started anywhere in this frame counts from this frame.
  time_.scaledTime += time_.delta;

  w.startPending();
  input_.beginFrame(unscaledDelta);

  // Physics: fixed steps of scaled time.
  physics_accumulator_ += double(unscaledDelta) * time_.timeScale;
  int steps = 0;
  float frameDelta = time_.delta;
  // The tiny tolerance lets a step run when rounding leaves the accumulator a hair short of it.
  while (physics_accumulator_ + 1e-9 >= Time::kFixedStep && steps < kMaxStepsPerFrame) {
    physics_accumulator_ -= Time::kFixedStep;
    ++steps;
    // Fixed-update code reads the step length as its delta; the frame's own value is restored
    // after the loop.
    time_.delta = Time::kFixedStep;
    w.fixedUpdate();
    physics_->step(Time::kFixedStep);
    time_.physicsSteps += 1;
  }
  // Time beyond the cap is dropped, not owed: a stall worth 20 steps runs 8 and forgets the rest.
  if (steps == kMaxStepsPerFrame) physics_accumulator_ = 0;
  time_.delta = frameDelta;

  deliverPointer();
  w.startPending();
  w.update();
  w.runRoutines();
  w.lateUpdate();
  // What this frame showed starts before it is drawn (a translated label never shows its key).
  w.startPending();

  bool draw = renderer_ && (draw_always_ || !captures_.empty() || config_.drawEvery <= 1 ||
                            time_.frame % uint64_t(config_.drawEvery) == 0);
  // A language whose faces are still on the way keeps the last picture up instead.
  if (draw && fonts_->waiting()) draw = false;
  if (draw && config_.drawOnlyChanges) {
    uint64_t sig = renderer_->signature(w);
    // An empty shown_signature_ equals no value, which is how redrawNext() forces a draw.
    if (captures_.empty() && !draw_always_ && sig == shown_signature_) draw = false;
    shown_signature_ = sig;
  }
  if (draw) {
    last_drawn_frame_ = time_.frame;
    ++frames_drawn_;
    renderer_->draw(w);
    // Read back before presenting, since SDL treats the back buffer as invalid afterwards.
    for (auto& c : captures_) {
      bool ok = saveScreenshot(target_->renderer(), c.path);
      if (c.done) c.done(ok);
    }
    captures_.clear();
    target_->present();
  } else if (!renderer_) {
    // Without a renderer no later frame could serve these, so callers are told of the failure now.
    for (auto& c : captures_) {
      log().error("cannot capture " + c.path + ": nothing is rendered in this run");
      if (c.done) c.done(false);
    }
    captures_.clear();
  }
  if (config_.audio) {
    // Requested once, on the first frame with audio enabled; pumping goes on every such frame.
    if (!audio_requested_) audio_->openInBackground();
    audio_requested_ = true;
    audio_->pump();
  }
  w.runEndOfFrameRoutines();
  w.flushDestroyed();
  input_.endFrame();
  store_->commit();

  if (!pending_scene_.empty()) {
    // Emptied before loading, so a scene requested during the load survives for the next frame.
    // The load comes last because it destroys the world that w refers to.
    std::string next = std::move(pending_scene_);
    pending_scene_.clear();
    loadScene(next);
  }
}

void Engine::captureAtEndOfFrame(const std::string& path, std::function<void(bool)> done) {
  captures_.push_back({path, std::move(done)});
}

bool Engine::saveFrame(const std::string& path) {
  if (!target_) {
    log().error("cannot save " + path + ": nothing is rendered in this run");
    return false;
  }
  // A skipped frame has no picture yet: draw what the world shows now.
  if (!lastFrameDrawn()) redraw();
  return saveScreenshot(target_->renderer(), path);
}

void Engine::onBackground() {
  if (store_) store_->checkpoint();
}

void Engine::quit() {
  // After abandon() this does nothing, and the destructor skips it too, so nothing more is
  // checkpointed from here.
  if (store_ && !abandoned_) store_->checkpoint();
}

void Engine::abandon() {
  abandoned_ = true;
  if (store_) store_->abandon();
}

}  // namespace pz
