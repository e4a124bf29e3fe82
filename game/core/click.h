#pragma once
namespace pz {
class World;
// The button click: the sound source on the shown object named "Menu", when there is one.
void playClick(World& world);
}  // namespace pz
