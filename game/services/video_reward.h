#pragma once
// The reward of a rewarded video: +10 energy when it was watched to the end, otherwise the
// line "NOads" and a notice that says why nothing came. The grant goes to the store and to every script of the running scene
// that caches the balance (the menu controller), so its write-back keeps it.
#include <functional>
#include <string>

#include "platform/adverts.h"

namespace pz {

inline constexpr int kVideoReward = 10;

// Adds `amount` to the stored "Score" and to every ScoreHolder's cached balance.
void grantEnergy(int amount);
// The one result handler of the reward class `className`, made on first use and kept for
// every later video; it holds nothing of any one video or scene.
const std::function<void(AdResult)>& videoRewardHandler(const std::string& className);

}  // namespace pz
