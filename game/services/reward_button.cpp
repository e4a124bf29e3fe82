/*
 * Prepares the advertising SDK at scene start and shows a rewarded video on request, with one
 * class registered under three names. The game id is copied from the service settings at
 * construction, so later changes to them don't reach an existing button.
 */
#include "game/services/reward_button.h"

#include "game/services/service_config.h"
#include "game/services/video_reward.h"
#include "platform/adverts.h"

namespace pz {

RewardButton::RewardButton() : game_id_(serviceConfig().advertsGameId) {}

void RewardButton::start() {
  adverts().initialize(game_id_);
}

void RewardButton::ADS() {
  if (!adverts().isReady(type_)) return;
  adverts().show(type_, videoRewardHandler(world()));
}

namespace {
const bool registered = [] {
  for (const char* name : {"rADS", "r0", "S2r0"}) {
    ClassBuilder<RewardButton> b(name);
    b.base<Component>().alias("RewardButton");
    // Only r0 and S2r0 expose the four references as fields; rADS is registered without them.
    if (std::string(name) != "rADS") {
      b.field("r1", &RewardButton::r1).field("r01", &RewardButton::r01);
      b.field("r2", &RewardButton::r2).field("Boosting", &RewardButton::Boosting);
    }
    b.handler("ADS", &RewardButton::ADS).handler("NoADS", &RewardButton::NoADS);
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
