#pragma once
// The daily welcome bonus: once per calendar day, by the phone's local date, the menu
// offers a gift of energy. The day it was last taken is kept as a day number.
#include <cstdint>

namespace pz {

struct LocalDateTime;

// Where the day of the last welcome bonus is kept (0: never).
inline constexpr const char* kWelcomeDayKey = "welcomeDay";

// Days since 1970-01-01 of the local date (the time of day does not count).
int32_t dayNumber(const LocalDateTime& t);

// Whether today's welcome is still to be offered, given the day it was last taken.
// A clock set back to an earlier day gives nothing: the gift waits for a day after
// the last one, so moving the date back and forth cannot mint energy.
bool welcomeDue(int32_t lastDay, int32_t today);

}  // namespace pz
