/*
 * Adapts the game's device, sharing, link and reminder interfaces to the browser through the C
 * functions declared below. Strings cross that boundary as C pointers and results come back as
 * ints, which the methods turn into enums, bools or log lines. Text intents are repacked as share
 * requests, so both kinds of sharing end in one call. Reminders stay with LocalNotifications; the
 * code here adds only the permission checks around it.
 */
#include "web/src/web_services.h"

#include "engine/log/log.h"

extern "C" {
int pz_web_online();
int pz_web_open(const char* url);
int pz_web_share(const char* path, const char* subject, const char* text);
int pz_web_notify_permission();
void pz_web_notify_ask();
int pz_web_notify(const char* title, const char* text);
}

namespace pz::web {

Reachability WebDevice::reachability() const {
  // Being online says nothing about the kind of link, so any connection counts as Wifi.
  return pz_web_online() ? Reachability::Wifi : Reachability::None;
}

void WebShareSheet::share(const ShareRequest& request) {
  // No value ends the share silently, while an empty string still shares the subject and text
  // without a file.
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

std::string WebUrlOpener::forBrowser(const std::string& url) {
  const std::string market = "market://details?";
  if (url.rfind(market, 0) == 0)
    return "https://play.google.com/store/apps/details?" + url.substr(market.size());
  return url;
}

bool WebUrlOpener::open(const std::string& url) {
  // Recorded before the checks, so last_ also holds addresses that were refused or failed to open.
  last_ = url;
  if (!openableUrl(url)) {
    log().error("url: " + url + " is not an address the game opens");
    return false;
  }
  if (!pz_web_open(forBrowser(url).c_str())) {
    log().error("url: the browser did not open " + url);
    return false;
  }
  return true;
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
  // Permission is read afresh on each call, so a refusal also hides reminders that were stored
  // earlier.
  if (!available()) return NotificationStatus::Unavailable;
  return LocalNotifications::checkScheduledNotificationStatus(id);
}

}  // namespace pz::web
