#pragma once
// The local-notification facility's stand-in on a desktop: reminders and channels persist
// in a small JSON file in the game's data folder, with their due time on the phone's local
// clock. A due reminder goes to the notifier once (from the running game, or from
// `puzzlora --notifications`) and then counts as displayed until it is cancelled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications.h"
#include "platform/notifier.h"
#include "platform/service_pump.h"

namespace pz {

class LocalNotifications : public Notifications, public FrameService {
 public:
  struct Entry {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    LocalDateTime fireTime;
    bool displayed = false;
  };

  // Reads what `file` holds (nothing when it does not exist yet).
  LocalNotifications(std::string file, std::function<LocalDateTime()> clock, Notifier& notifier);

  void cancelAllDisplayedNotifications() override;
  void registerChannel(const NotificationChannel& channel) override;
  int sendNotification(const Notification& notification, const std::string& channelId) override;
  NotificationStatus checkScheduledNotificationStatus(int id) const override;
  void cancelAllNotifications() override;

  void onFrame(World& world, const Time& time) override { deliverDue(); }
  // Another run of the game reads the file afresh, as a new process would.
  void onNewRun() override { load(); }

  // Hands every reminder that is due to the notifier; returns how many.
  int deliverDue();
  // Scheduled reminders, earliest first.
  std::vector<Entry> pending() const;
  const std::vector<Entry>& entries() const { return entries_; }
  // A listing for people: one line per reminder.
  std::string describe() const;
  const std::string& file() const { return file_; }

  // The file's name in the data folder.
  static constexpr const char* kFileName = "reminders.json";

 private:
  void load();
  void save() const;

  std::string file_;
  std::function<LocalDateTime()> clock_;
  Notifier& notifier_;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace pz
