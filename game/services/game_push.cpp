/*
 * At scene start, clears the shown notifications, registers the channel and schedules one reminder
 * from the device clock. The reminder is sent first and its status asked, because only a confirmed
 * one triggers the clean-up of older ones.
 */
#include "game/services/game_push.h"

#include "game/core/game_context.h"
#include "platform/device.h"

namespace pz {

NotificationChannel GamePush::channel() {
  NotificationChannel c;
  c.id = kChannelId;
  c.name = "Hi Quandor!";
  c.description = "Boost your IQ ;)";
  c.importance = NotificationImportance::Default;
  c.lockScreenVisibility = LockScreenVisibility::Private;
  return c;
}

Notification GamePush::reminder(const LocalDateTime& now) {
  // The serial counts seconds here, so 24 * 3600 adds 86400 and the reminder falls at the same
  // clock time a day later.
  return {"HI QUANDOR :)", "Boost your IQ ;)",
          LocalDateTime::fromSerial(now.serial() + kHoursLater * 3600)};
}

void GamePush::start() {
  Device* device = deviceOf(*this);
  if (!device) {
    warn("no device clock, so no reminder is scheduled");
    return;
  }
  Notifications& facility = notifications();
  facility.cancelAllDisplayedNotifications();
  facility.registerChannel(channel());
  const Notification r = reminder(device->now());
  const int id = facility.sendNotification(r, kChannelId);
  // The facility knows of this one: clear the earlier starts' reminders with it, then send it
  // again, so exactly one is pending.
  if (facility.checkScheduledNotificationStatus(id) == NotificationStatus::Scheduled) {
    // This cancels the reminder just sent as well, which is why the same one is sent again. With
    // any other status neither call runs and the first send stands.
    facility.cancelAllNotifications();
    facility.sendNotification(r, kChannelId);
  }
}

namespace {
const bool registered = [] {
  ClassBuilder<GamePush>("GamePush").base<Component>().add();
  return true;
}();
}  // namespace

}  // namespace pz
