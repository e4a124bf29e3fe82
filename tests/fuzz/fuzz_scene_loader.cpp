// libFuzzer: any bytes as a scene file, loaded with every class of the game registered and
// the shipped scene folder for its includes. A load either builds a world or says why in one
// line; it never crashes, hangs or trips a sanitizer.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/input.h"
#include "engine/core/parts/register.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/store/store.h"
#include "tests/paths/test_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    pz::log().setEcho(false);
    pz::log().setMemoryLimit(100);
    pz::registerEngineParts();
    pz::registerPhysicsParts();
    return true;
  }();
  (void)ready;
  static auto store = pz::Store::openMemoryOnly();
  static pz::Input input;
  static pz::Time time;
  static std::mt19937 random(1);
  pz::WorldServices services;
  services.store = store.get();
  services.input = &input;
  services.time = &time;
  services.random = &random;
  services.loadScene = [](const std::string&) {};
  pz::SceneLoadOptions opts;
  opts.sceneDir = pz::test::assetDir() + "/scenes";
  opts.pictureExists = [](const std::string& p) { return p.rfind("emoji:", 0) == 0; };

  const std::string text(reinterpret_cast<const char*>(data), size);
  pz::SceneLoadResult r = pz::loadSceneText(text, "fuzz.json", services, opts);
  if (!r.world && (r.error.empty() || pz::oneLine(r.error) != r.error)) __builtin_trap();
  if (r.world) {
    pz::PhysicsWorld physics(*r.world);  // bodies from the scene reach Box2D
    physics.step(0.02f);
  }
  return 0;
}
