#pragma once
// The reward of a rewarded video: +10 energy when it was watched to the end, otherwise the
// line "NOads" and a notice that says why nothing came. The grant goes to the store and to every script of the running scene
// that caches the balance (the menu controller), so its write-back keeps it.
#include <functional>
#include <string>

#include "platform/adverts.h"

namespace pz {

inline constexpr int kVideoReward = 10;

class World;
class Engine;

// Adds `amount` to the stored "Score" and to every ScoreHolder's cached balance.
void grantEnergy(Engine& engine, int amount);
// The result handler of a video asked for from `world`. It holds nothing of the video or
// the scene, only the game, so an answer after the scene changed still pays into the store.
std::function<void(AdResult)> videoRewardHandler(const World& world);

}  // namespace pz
