#pragma once
#include <functional>
#include <string>

namespace pz {
class Engine;
class Recorder;

struct DesktopOptions {
  // Frames to run before stopping as if closed; 0 runs until the player closes the game.
  int frames = 0;
  // Writes the play as a script; F9 adds a check of the state.
  Recorder* recorder = nullptr;
  // Runs before each frame's events are read: where tests push their synthetic input.
  std::function<void(int frame)> beforeEvents;
};

// Runs the game in its window (or headless, from whatever events arrive) until the player
// closes it. Returns the exit status.
int runDesktop(Engine& engine, const DesktopOptions& options = {});
}  // namespace pz
