#pragma once
// The browser as the phone's services: the network state from navigator.onLine, sharing
// through the Web Share API (a download where files cannot be shared), reminders through the
// Notification API where the player allows it.
#include <string>

#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/notifier.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"

namespace pz::web {

class WebDevice : public DesktopDevice {
 public:
  Reachability reachability() const override;
};

class WebShareSheet : public ShareSheet {
 public:
  void share(const ShareRequest& request) override;
  void startActivity(const Intent& intent) override;
};

// Links open in a new tab that cannot reach back into the game's page. The store app's
// address becomes the store's web page, which a phone hands to the store app itself.
class WebUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  // The address a browser can open for `url`.
  static std::string forBrowser(const std::string& url);
};

class WebNotifier : public Notifier {
 public:
  bool show(const std::string& title, const std::string& text) override;
};

// Reminders kept in the save folder and shown while the game runs, when they fall due. A
// browser without notifications, or a player who refused them, makes every status
// Unavailable, which is what the game reads as "no reminders here".
class WebNotifications : public LocalNotifications {
 public:
  WebNotifications(std::string file, std::function<LocalDateTime()> clock, Notifier& notifier)
      : LocalNotifications(std::move(file), std::move(clock), notifier) {}
  int sendNotification(const Notification& notification, const std::string& channelId) override;
  NotificationStatus checkScheduledNotificationStatus(int id) const override;
  static bool available();
};

}  // namespace pz::web
