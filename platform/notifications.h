#pragma once
// The phone's local-notification facility: channels, scheduled notifications and their
// status, behind the operations the game calls.
#include <string>
#include <vector>

#include "platform/device.h"

namespace pz {

// On the facility's scale: none 0, low 2, default 3, high 4.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<long> vibrationPattern;  // empty: none
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

// A one-off notification; icons, style, group, number, colour and extra data are the
// facility's defaults.
struct Notification {
  std::string title;
  std::string text;
  LocalDateTime fireTime;  // the phone's local time
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Removes the game's notifications from the status bar.
  virtual void cancelAllDisplayedNotifications() = 0;
  // Creates the channel or updates it; repeating it is harmless.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // Schedules the notification on the channel; returns its identifier.
  virtual int sendNotification(const Notification& notification, const std::string& channelId) = 0;
  virtual NotificationStatus checkScheduledNotificationStatus(int id) const = 0;
  // Removes every pending and displayed notification of the game.
  virtual void cancelAllNotifications() = 0;
};

// No notification facility in this process: nothing is scheduled and every status is
// unavailable. The first send says so in the log.
class NoNotifications : public Notifications {
 public:
  void cancelAllDisplayedNotifications() override {}
  void registerChannel(const NotificationChannel&) override {}
  int sendNotification(const Notification& notification, const std::string& channelId) override;
  NotificationStatus checkScheduledNotificationStatus(int) const override {
    return NotificationStatus::Unavailable;
  }
  void cancelAllNotifications() override {}

 private:
  bool said_ = false;
};

// The process's facility: NoNotifications unless another was put in its place.
Notifications& notifications();
// Puts `facility` in its place; null restores NoNotifications.
void useNotifications(Notifications* facility);

}  // namespace pz
