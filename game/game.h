#pragma once
// Hooks the game into an engine: what every scene gets when it loads.
namespace pz {
class Engine;
class Device;
// Installs the game on a freshly initialised engine, with the device it runs on.
void installGame(Engine& engine, Device& device);
}  // namespace pz
