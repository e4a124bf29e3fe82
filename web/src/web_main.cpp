// puzzlora in a browser: the page has mounted the save folder and read it from IndexedDB
// before this runs; each animation frame is one engine frame, and every frame that
// committed to the store is flushed back to IndexedDB.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/phone_input.h"
#include "engine/log/log.h"
#include "engine/render/font_chain.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/game.h"
#include "game/services/service_stack.h"
#include "game/settings.h"
#include "platform/notifications.h"
#include "web/src/web_services.h"

extern "C" {
void pz_web_flush();
void pz_web_first_frame();
void pz_web_audio_deps();
void pz_web_fetch_font(const char* path, const char* language);
}

namespace pz::web {
namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kSave = "/save";  // mounted on IndexedDB by the page

struct WebGame {
  explicit WebGame(const EngineConfig& cfg, const Settings& settings)
      : engine(cfg),
        services(ServiceStack::Mode::Local, settings, [this] { return device.now(); }) {}
  Engine engine;
  WebDevice device;
  ServiceStack services;
  WebShareSheet share;
  WebUrlOpener urls;
  WebNotifier notifier;
  std::unique_ptr<WebNotifications> reminders;
  std::unique_ptr<PhoneInput> phone;
  double last = 0;
  int64_t committed = 0;
  bool first = true;
  double reminder_check = 0;
  std::set<std::string> fonts_asked;  // faces the page was asked to fetch
};

WebGame* game = nullptr;

// IndexedDB keeps whole files, so the journal is folded into the database first: each copy
// is the small database alone, not a journal that grows until SQLite checkpoints on its own.
void flushIfCommitted() {
  Store& store = game->engine.store();
  int64_t n = store.transactionCount();
  if (n != game->committed) {
    game->committed = n;
    store.checkpoint();
    pz_web_flush();
  }
}

// The language shown awaits its faces: the page fetches each once, and the game stands still
// under the page's notice until they are written (no frame, no time passing; the notice
// takes the taps), so nobody sees a text without its letters.
bool awaitingFonts() {
  FontChain* fonts = game->engine.fonts();
  if (!fonts || !fonts->waiting()) return false;
  for (const std::string& path : fonts->awaited()) {
    if (game->fonts_asked.insert(path).second) pz_web_fetch_font(path.c_str(), fonts->language().c_str());
  }
  game->last = emscripten_get_now();
  return true;
}

void frame(void*) {
  if (awaitingFonts()) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) game->phone->handle(e);
  game->phone->feed();
  double now = emscripten_get_now();
  float dt = float((now - game->last) / 1000.0);
  game->last = now;
  game->engine.frame(std::clamp(dt, 0.001f, 0.1f));
  flushIfCommitted();
  if (now - game->reminder_check > 1000) {
    game->reminder_check = now;
    game->reminders->deliverDue();
  }
  // The first frame shown: a start in Chinese or Japanese draws none until its faces came.
  if (game->first && game->engine.lastFrameDrawn()) {
    game->first = false;
    pz_web_first_frame();
  }
}

}  // namespace
}  // namespace pz::web

using pz::web::game;

extern "C" {
// The page's device-motion readings, acceleration including gravity in m/s²; the game's
// axes are the desktop accelerometer's (the phone upright at rest reads (0, -1, 0)).
EMSCRIPTEN_KEEPALIVE void pz_web_motion(double x, double y, double z) {
  if (!game) return;
  constexpr double g = 9.80665;
  game->phone->motion = pz::Vec3{float(-x / g), float(-y / g), float(-z / g)};
  game->engine.input().motionAvailable = true;
}

// The player refused motion, or the phone has none.
EMSCRIPTEN_KEEPALIVE void pz_web_motion_unavailable() {
  if (!game) return;
  game->phone->motion.reset();
  game->engine.input().motionAvailable = false;
}

// Probes for the browser test and the console, as play scripts have on the desktop: where
// an object is ("Name", or "Parent/Child" for a child of that name anywhere under the
// parent), and the store's integers.
EMSCRIPTEN_KEEPALIVE const float* pz_web_locate(const char* path) {
  static float out[2];
  if (!game || !game->engine.world()) return nullptr;
  pz::World& w = *game->engine.world();
  std::string p = path;
  size_t slash = p.find('/');
  pz::ObjRef obj = w.find(p.substr(0, slash));
  if (obj && slash != std::string::npos) {
    std::string child = p.substr(slash + 1);
    std::function<pz::ObjRef(pz::ObjRef)> under = [&](pz::ObjRef r) -> pz::ObjRef {
      for (pz::ObjRef c : r.get()->children()) {
        if (!c.get() || !c.get()->visible()) continue;
        if (c.get()->name == child) return c;
        if (pz::ObjRef hit = under(c)) return hit;
      }
      return {};
    };
    obj = under(obj);
  }
  if (!obj) return nullptr;
  pz::Vec2 s = game->engine.view().toScreen(w.worldPosition(obj));
  out[0] = s.x;
  out[1] = s.y;
  return out;
}

EMSCRIPTEN_KEEPALIVE int pz_web_key(const char* key) {
  return game ? game->engine.store().getInt(key) : 0;
}
EMSCRIPTEN_KEEPALIVE void pz_web_set_key(const char* key, int value) {
  if (game) game->engine.store().setInt(key, value);
}
EMSCRIPTEN_KEEPALIVE const char* pz_web_scene() {
  return game ? game->engine.sceneName().c_str() : "";
}

// The faces the page was fetching are written into the file system.
EMSCRIPTEN_KEEPALIVE void pz_web_font_arrived() {
  if (game && game->engine.fonts()) game->engine.fonts()->arrived();
}

// The page is hidden or closing: fold the journal into the file and persist it now.
EMSCRIPTEN_KEEPALIVE void pz_web_hidden() {
  if (!game) return;
  game->engine.onBackground();
  game->committed = game->engine.store().transactionCount();
  pz_web_flush();
}
}

int main() {
  using namespace pz;
  pz_web_audio_deps();
  Settings settings;
  if (!loadSettings(std::string(web::kAssets) + "/settings.json", settings)) return 2;
  EngineConfig cfg;
  nameEngine(settings, cfg);
  cfg.assetsDir = web::kAssets;
  cfg.dataDir = web::kSave;
  cfg.cacheDir = "/tmp/cache";  // screenshots to share need not last
  cfg.window = true;
  cfg.fontsArriveLater = true;
  log().setMemoryLimit(5000);
  game = new web::WebGame(cfg, settings);
  if (!game->engine.init()) {
    log().error(game->engine.error());
    return 1;
  }
  // The log stays out of the save folder, which is copied to IndexedDB after every commit.
  log().openFile("/tmp/" + settings.files + ".log");
  std::remove((std::string(web::kSave) + "/" + settings.files + ".log").c_str());
  if (!game->engine.store().persistent()) log().error("the save cannot be kept in this browser");
  installGame(game->engine, game->device);
  game->services.attach(game->engine);
  useShareSheet(&game->share);
  useUrlOpener(&game->urls);
  game->reminders = std::make_unique<web::WebNotifications>(
      std::string(web::kSave) + "/web-reminders.json", [] { return game->device.now(); },
      game->notifier);
  useNotifications(game->reminders.get());
  game->phone = std::make_unique<PhoneInput>(game->engine);
  std::string err;
  if (!game->engine.loadScene(settings.startScene, &err)) return 2;
  game->committed = game->engine.store().transactionCount();
  game->last = emscripten_get_now();
  emscripten_set_main_loop_arg(web::frame, nullptr, 0, false);
  return 0;
}
