#include "game/services/gpgs_ids.h"

namespace pz {

ServiceIds GPGSIds::table(const std::map<std::string, std::string>& values) {
  auto value = [&](const char* name) {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };
  auto achievement = [&](const Milestone& m, const char* title) {
    return ServiceId{m.achievement, value(m.achievement), ServiceIdKind::Achievement, title,
                     "Reach an IQ of " + std::to_string(m.iq) + "."};
  };
  return ServiceIds({
      {leaderboard_highest_iq_account, value(leaderboard_highest_iq_account),
       ServiceIdKind::Leaderboard, "Highest IQ", "The IQ your solved puzzles have earned."},
      achievement(kMilestones[0], "Embryo overgrowth"),
      achievement(kMilestones[1], "Developed intellect"),
      achievement(kMilestones[2], "In pursuit of Quandor"),
      achievement(kMilestones[3], "Ultimate mind"),
  });
}

}  // namespace pz
