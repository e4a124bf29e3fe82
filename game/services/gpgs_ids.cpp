/*
 * Builds the identifier table the game-service client works with, joining each constant name to
 * its issued value and its display keys.
 */
#include "game/services/gpgs_ids.h"

namespace pz {

ServiceIds GPGSIds::table(const std::map<std::string, std::string>& values) {
  auto value = [&](const char* name) {
    auto it = values.find(name);
    // A name without a value gets an empty string, so an incomplete settings map still gives a
    // full table.
    return it == values.end() ? std::string() : it->second;
  };
  // Titles and descriptions are language-table keys: the local screens show them translated.
  auto achievement = [&](const Milestone& m, const char* title) {
    // The description key carries the threshold: a milestone at 40 gives "^AchReachIq40". Titles
    // are paired with milestones by index below, so reordering kMilestones would shift them.
    return ServiceId{m.achievement, value(m.achievement), ServiceIdKind::Achievement, title,
                     "^AchReachIq" + std::to_string(m.iq)};
  };
  return ServiceIds({
      {leaderboard_highest_iq_account, value(leaderboard_highest_iq_account),
       ServiceIdKind::Leaderboard, "^BoardHighestIq", "^BoardHighestIqText"},
      achievement(kMilestones[0], "^AchEmbryo"),
      achievement(kMilestones[1], "^AchDeveloped"),
      achievement(kMilestones[2], "^AchQuandor"),
      achievement(kMilestones[3], "^AchUltimate"),
  });
}

}  // namespace pz
