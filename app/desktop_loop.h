#pragma once
#include <string>

namespace pz {
class Engine;
// Runs the game in its window until the player closes it (or `maxFrames` have run, when
// positive). Returns the exit status.
int runDesktop(Engine& engine, int maxFrames = 0);
}  // namespace pz
