#pragma once
#include <string>

namespace pz {
class Engine;
// Runs the game in its window until the player closes it. Returns the exit status.
int runDesktop(Engine& engine);
}  // namespace pz
