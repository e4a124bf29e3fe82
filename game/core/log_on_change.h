#pragma once
// Service lines that would repeat every frame (a score reported, an achievement that cannot
// be sent offline) or on every scene (a sign-in) are written when they say something new.
#include <string>

namespace pz {

// Writes `line` to the log unless `topic` ("score:leaderboard_x") was last logged, in this
// game instance, with the same `state` (by default the line itself).
void logOnChange(const std::string& topic, const std::string& line);
void logOnChange(const std::string& topic, const std::string& state, const std::string& line);
// Forgets every topic: a new game instance logs its first lines again.
void forgetLoggedTopics();

}  // namespace pz
