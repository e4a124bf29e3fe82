#pragma once
// Keeps one daily reminder scheduled: every start of its scene pushes the reminder back to
// 24 hours from that moment, and clears the ones already shown.
#include "engine/core/component.h"
#include "platform/notifications.h"

namespace pz {

class GamePush : public Component {
  PZ_COMPONENT(GamePush)
 public:
  void start() override;

  static NotificationChannel channel();
  // The reminder due 24 hours after `now`.
  static Notification reminder(const LocalDateTime& now);
  static constexpr const char* kChannelId = "channel_id";
  static constexpr int kHoursLater = 24;
};

}  // namespace pz
