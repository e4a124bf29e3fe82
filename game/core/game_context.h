#pragma once
// What game components reach beyond their scene: the engine and the device it runs on.
// Set by installGame for each game instance.
#include <string>

namespace pz {

class Engine;
class Device;

struct GameContext {
  Engine* engine = nullptr;
  Device* device = nullptr;
  // The code of the language texts are shown in ("EN", "DE", ...); "" before any is set.
  std::string language;
  // Whether this run has put up the notice about the store's trouble at open.
  bool storeNoticeShown = false;

  static GameContext& get();
};

}  // namespace pz
