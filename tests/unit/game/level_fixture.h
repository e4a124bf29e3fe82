#pragma once
// One open level on the shared protocol: the test level borrows the constants of the level
// whose global number it is given, with its root, number and booster bar already shown, and
// its script outside the root as the stages place it.
#include <string>

#include "game/demo/protocol_level.h"
#include "tests/unit/game/game_fixture.h"

namespace pz::test {

inline std::string levelScene(int level) {
  return R"({"scene": "level", "objects": [
    {"id": "menu", "name": "Menu", "components": [{"class": "AudioSource", "sound": "click"}]},
    {"id": "level", "name": "Level", "components": [{"class": "ProtocolLevel", "level": )" +
         std::to_string(level) + R"(,
      "X": "#X", "V": "#V", "Number": "#number", "root": "#root", "panel": "#panel",
      "lights": "#lights", "prompt": "#prompt", "T2": "#T2", "Boosting": "#boosting"}]},
    {"id": "number", "name": "Number"},
    {"id": "root", "name": "Root", "children": [{"id": "piece", "name": "Piece"}]},
    {"id": "boosting", "name": "Boosting"},
    {"id": "X", "name": "X", "active": false},
    {"id": "V", "name": "V", "active": false},
    {"id": "panel", "name": "Panel", "active": false},
    {"id": "prompt", "name": "Prompt", "active": false},
    {"id": "T2", "name": "T2", "active": false},
    {"id": "lights", "name": "lights", "template": true}
  ]})";
}

class LevelTest : public GameTest {
 protected:
  // Loads the level with these constants and runs its first frame.
  void open(int level) {
    load(levelScene(level));
    level_ = the<ProtocolLevel>("ProtocolLevel");
    ASSERT_NE(level_, nullptr);
  }

  ProtocolLevel& lvl() { return *level_; }
  using GameTest::press;
  void press(const std::string& handler) { GameTest::press(*level_, handler); }

  bool shown(ObjRef r) const { return r.activeSelf(); }
  int copies() { return world().liveCopies(level_->lights); }
  int routines() const { return level_->routineCount(); }
  int key(const std::string& k) { return store().getInt(k); }

  ProtocolLevel* level_ = nullptr;
};

}  // namespace pz::test
