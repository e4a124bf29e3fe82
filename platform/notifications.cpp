/*
 * Holds the process-wide choice of notification facility, falling back to one shared object that
 * schedules nothing and warns on its first send.
 */
#include "platform/notifications.h"

#include "engine/log/log.h"

namespace pz {

int NoNotifications::sendNotification(const Notification& notification, const std::string&) {
  if (!said_)
    log().warning("notifications: no notification facility here, \"" + notification.title +
                  "\" is not scheduled");
  said_ = true;
  return -1;
}

namespace {
Notifications*& installed() {
  static Notifications* facility = nullptr;
  return facility;
}
}  // namespace

Notifications& notifications() {
  static NoNotifications none;
  Notifications* n = installed();
  return n ? *n : none;
}

void useNotifications(Notifications* facility) {
  // Only the pointer is kept: the caller must keep the facility alive while it is installed.
  installed() = facility;
}

}  // namespace pz
