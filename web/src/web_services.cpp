#include "web/src/web_services.h"

#include "engine/log/log.h"

extern "C" {
int pz_web_online();
int pz_web_share(const char* path, const char* subject, const char* text);
int pz_web_notify_permission();
void pz_web_notify_ask();
int pz_web_notify(const char* title, const char* text);
}

namespace pz::web {

Reachability WebDevice::reachability() const {
  return pz_web_online() ? Reachability::Wifi : Reachability::None;
}

void WebShareSheet::share(const ShareRequest& request) {
  const std::optional<std::string> first = firstFileToShare(request);
  if (!first) return;
  const std::string& file = *first;
  log().info("share: \"" + request.subject + "\" " + request.text +
             (file.empty() ? "" : " with " + file));
  if (pz_web_share(file.c_str(), request.subject.c_str(), request.text.c_str()) == 0)
    log().error("share: this browser cannot share");
}

void WebShareSheet::startActivity(const Intent& intent) {
  if (const Intent* send = textToSend(intent))
    share({{}, send->extra(Intent::EXTRA_SUBJECT), send->extra(Intent::EXTRA_TEXT)});
}

bool WebNotifier::show(const std::string& title, const std::string& text) {
  return pz_web_notify(title.c_str(), text.c_str()) != 0;
}

bool WebNotifications::available() {
  int p = pz_web_notify_permission();
  return p == 2 || p == 3;  // allowed, or still to be asked
}

int WebNotifications::sendNotification(const Notification& notification,
                                       const std::string& channelId) {
  // The browser asks the player once; the reminder waits in the save either way.
  if (pz_web_notify_permission() == 2) pz_web_notify_ask();
  return LocalNotifications::sendNotification(notification, channelId);
}

NotificationStatus WebNotifications::checkScheduledNotificationStatus(int id) const {
  if (!available()) return NotificationStatus::Unavailable;
  return LocalNotifications::checkScheduledNotificationStatus(id);
}

}  // namespace pz::web
