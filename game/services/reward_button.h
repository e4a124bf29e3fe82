#pragma once
// The reward buttons rADS, r0 and S2r0: one behaviour under three names. Each brings the
// advertising SDK up at scene start, and ADS() shows a rewarded video when one is ready;
// its class's shared handler grants the reward. r0 and S2r0 also carry four references
// that their scenes wire and the reward does not use.
#include <string>

#include "engine/core/component.h"

namespace pz {

class RewardButton : public Component {
  PZ_COMPONENT(RewardButton)
 public:
  RewardButton();
  void start() override;
  // Shows the placement if it is ready; otherwise nothing happens at all.
  void ADS();
  // Closes an offer: nothing to do.
  void NoADS() {}

  ObjRef r1, r01, r2, Boosting;  // r0 and S2r0 only

 private:
  std::string game_id_;
  std::string type_ = "rewardedVideo";
};

}  // namespace pz
