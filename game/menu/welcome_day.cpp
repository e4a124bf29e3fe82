/*
 * Numbers calendar days from local midnight, so 00:05 and 23:50 share one number, and compares two
 * such numbers.
 */
#include "game/menu/welcome_day.h"

#include "platform/device.h"

namespace pz {

int32_t dayNumber(const LocalDateTime& t) {
  LocalDateTime midnight = t;
  midnight.hour = midnight.minute = midnight.second = 0;
  return int32_t(midnight.serial() / 86400);
}

bool welcomeDue(int32_t lastDay, int32_t today) {
  return lastDay != 0 && today > lastDay;
}

}  // namespace pz
