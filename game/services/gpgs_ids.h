#pragma once
// The game's identifiers at the game service. The constants are the names the game's code
// passes to the client; the values the service issued for them are settings
// (gameServiceIds in assets/settings.json).
#include <map>
#include <string>

#include "platform/service_ids.h"

namespace pz {

struct GPGSIds {
  static constexpr const char* leaderboard_highest_iq_account = "leaderboard_highest_iq_account";
  static constexpr const char* achievement_embryo_overgrowth = "achievement_embryo_overgrowth";
  static constexpr const char* achievement_developed_intellect = "achievement_developed_intellect";
  static constexpr const char* achievement_in_pursuit_of_quandor =
      "achievement_in_pursuit_of_quandor";
  static constexpr const char* achievement_ultimate_mind = "achievement_ultimate_mind";

  // An achievement and the IQ that earns it.
  struct Milestone {
    int iq;
    const char* achievement;
  };
  static constexpr Milestone kMilestones[] = {{40, achievement_embryo_overgrowth},
                                              {80, achievement_developed_intellect},
                                              {120, achievement_in_pursuit_of_quandor},
                                              {160, achievement_ultimate_mind}};

  // The table a client works with: every identifier with its issued value (from `values`,
  // by name) and the words the service's screens show for it.
  static ServiceIds table(const std::map<std::string, std::string>& values);
};

}  // namespace pz
