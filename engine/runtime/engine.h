#pragma once
// The engine: one scene at a time, the frame loop in the documented order, and the
// subsystems every scene shares (store, input, time, audio, rendering).
//
// Frame order: start pending → physics steps (fixed update, contacts) → input (pointer
// callbacks, clicks) → start pending → update → routines → late update → start pending →
// render →
// screen captures → end-of-frame routines → destroyed objects freed → store commit →
// deferred scene load.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/runtime/scene_renderer.h"

namespace pz {

class Store;
class AudioSystem;
class RenderTarget;
class PictureCache;
class FontChain;
class PhysicsWorld;

struct EngineConfig {
  // Who the engine runs for: the window's title and the data folder's name, and the stem of
  // the store's and the log's file names. The game gives both (its settings); init() refuses
  // to start without them.
  std::string name;
  std::string files;
  std::string assetsDir = "assets";
  // Subfolders of <assets>/scenes where a scene is also looked for by its name, after the
  // folder itself (the game keeps its demos apart this way; includes stay relative to it).
  std::vector<std::string> sceneFolders;
  std::string dataDir;    // store and log file; empty: SDL's preferences folder
  std::string cacheDir;   // screenshots for sharing; empty: <dataDir>/cache
  bool window = false;    // a real window; otherwise an off-screen frame
  bool render = true;     // headless runs may skip drawing altogether
  bool audio = true;
  // Draw one frame in N; frames with a pending capture, or asked for with `drawNextFrames`,
  // are always drawn. Play scripts draw rarely: the picture only matters for screenshots.
  int drawEvery = 1;
  // Skip drawing and presenting a frame that would look like the last one shown (a still
  // screen costs next to nothing, as on a phone). Windows only: the window keeps its picture.
  bool drawOnlyChanges = false;
  uint32_t seed = 1;
  std::vector<std::string> fonts;  // empty: the shipped chain under <assets>/fonts
  // The web's shipped chain: the Chinese and Japanese faces come when their language is first
  // shown, and until then a face of the language names draws the language list. A frame
  // whose language still awaits its faces is not drawn (see FontChain::awaited).
  bool fontsArriveLater = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Opens the store, the renderer and the audio. False with `error()` set on failure.
  bool init();
  const std::string& error() const { return error_; }
  const EngineConfig& config() const { return config_; }

  // Loads a scene at once (between frames). On failure the current scene stays and the
  // error is logged and returned.
  bool loadScene(const std::string& name, std::string* error = nullptr);
  // Loads a scene from JSON text (tests, tools); includes come from the scene folder.
  bool loadSceneText(const std::string& json, const std::string& name, std::string* error = nullptr);
  // Asks for a load at the end of the current frame (what scripts call).
  void requestScene(const std::string& name) { pending_scene_ = name; }
  World* world() const { return world_.get(); }
  const std::string& sceneName() const;
  // Runs once after every scene load, before the scene's first frame.
  std::function<void(World&)> onSceneLoaded;

  // One frame of `unscaledDelta` seconds.
  void frame(float unscaledDelta = 1.f / 60.f);

  Store& store() { return *store_; }
  Input& input() { return input_; }
  Time& time() { return time_; }
  AudioSystem& audio() { return *audio_; }
  std::mt19937& random() { return random_; }
  RenderTarget* renderTarget() { return target_.get(); }
  PictureCache* pictures() { return pictures_.get(); }
  FontChain* fonts() { return fonts_.get(); }
  SceneRenderer* sceneRenderer() { return renderer_.get(); }
  // Draws the current world again without running a frame (after a language switch, say).
  void redraw();

  // The camera of the current scene.
  View view() const;
  // The topmost visible object under a logical screen point that takes the pointer.
  ObjRef hitTest(Vec2 screen) const;

  // Saves the next rendered frame as a 24-bit PNG; `done` gets whether it was written.
  void captureAtEndOfFrame(const std::string& path, std::function<void(bool)> done = nullptr);
  // Saves the last rendered frame now.
  bool saveFrame(const std::string& path);
  // The next frame is drawn even if nothing changed (the window was uncovered or resized).
  void redrawNext() { shown_signature_.reset(); }
  // Frames drawn and presented since start (the rest were skipped as unchanged or rare).
  uint64_t framesDrawn() const { return frames_drawn_; }
  // While true, every frame is drawn whatever `drawEvery` says.
  void setDrawAlways(bool on) { draw_always_ = on; }
  // Whether the last frame was drawn (so a saved frame shows it, not a later state).
  bool lastFrameDrawn() const { return last_drawn_frame_ == time_.frame; }

  // App lifecycle: the store is checkpointed on each.
  void onBackground();
  void quit();
  // The game asks the app to end after this frame (the player confirmed it); the window
  // loop reads it.
  void requestQuit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }
  // Ends without flushing anything beyond what frames already committed (a crash or kill).
  void abandon();

  // The host's context, in every world loaded from now on (services().host).
  void setHost(std::shared_ptr<HostContext> host) { host_ = std::move(host); }
  const std::shared_ptr<HostContext>& host() const { return host_; }

  // Data folders actually in use.
  const std::string& dataDir() const { return data_dir_; }
  // The system's folder for a program's data under that name ("." when it has none).
  static std::string defaultDataDir(const std::string& name);
  const std::string& cacheDir() const { return cache_dir_; }

 private:
  void deliverPointer();
  bool quit_requested_ = false;
  void swapWorld(std::unique_ptr<World> w);
  SceneLoadOptions loadOptions();
  bool adopt(SceneLoadResult r, std::string* error);
  WorldServices services();

  EngineConfig config_;
  std::shared_ptr<HostContext> host_;  // before world_, so it outlives every component
  std::string error_, data_dir_, cache_dir_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<FontChain> fonts_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<World> world_;
  Input input_;
  Time time_;
  std::mt19937 random_;
  double physics_accumulator_ = 0;
  std::string pending_scene_;
  ObjRef pressed_;  // object the held pointer went down on
  bool sdl_video_ = false;
  bool abandoned_ = false;
  bool draw_always_ = false;
  bool audio_requested_ = false;
  std::optional<uint64_t> shown_signature_;  // of the picture on screen, when still valid
  uint64_t frames_drawn_ = 0;
  uint64_t last_drawn_frame_ = 0;
  struct Capture {
    std::string path;
    std::function<void(bool)> done;
  };
  std::vector<Capture> captures_;
};

}  // namespace pz
