#pragma once
// A world driven frame by frame on a clock the test owns, in the engine's phase order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace pz::test {

// What test components did, in order: "start Box", "update Box", ...
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

inline void note(const Component& c, const std::string& what) {
  journal().push_back(what + " " + c.gameObject().name());
}

inline bool journalHas(const std::string& line) {
  for (const auto& l : journal())
    if (l == line) return true;
  return false;
}

class WorldTest : public ::testing::Test {
 protected:
  static WorldServices servicesWith(Time& t) {
    WorldServices s;
    s.time = &t;
    return s;
  }

  void SetUp() override {
    journal().clear();
    log().clearLines();
    log().setEcho(false);
  }
  void TearDown() override { log().setEcho(true); }

  // Moves the clock one frame on: a 60th of a second times the time scale.
  void tick() {
    ++time.frame;
    time.timeScale = float(scale);
    time.unscaledDelta = 1.f / 60;
    time.delta = float(scale / 60);
    time.unscaledTime += 1.0 / 60;
    time.scaledTime += scale / 60;
  }

  // One whole frame, every phase in order.
  void frame() {
    tick();
    world.startPending();
    world.fixedUpdate();
    world.update();
    world.runRoutines();
    world.lateUpdate();
    world.runEndOfFrameRoutines();
    world.flushDestroyed();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Runs frames until `done` holds (at most `limit`); returns how many ran.
  template <class F>
  int framesUntil(F done, int limit) {
    int n = 0;
    while (!done() && n < limit) {
      frame();
      ++n;
    }
    return n;
  }

  int warnings(const std::string& text) const { return log().countContaining(text); }

  double scale = 1;
  Time time;
  World world{servicesWith(time)};
};

}  // namespace pz::test
