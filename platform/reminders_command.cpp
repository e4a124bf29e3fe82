/*
 * Loads the reminders of one data folder, shows those that are due and prints the list; a path
 * that is not a folder gets a message and still exit status 0.
 */
#include "platform/reminders_command.h"

#include <filesystem>

#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/notifier.h"

namespace pz {

int runRemindersCommand(const std::string& dataDir, std::FILE* out) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(out, "No reminders: %s is not a data folder of the game.\n", dataDir.c_str());
    return 0;
  }
  DesktopDevice device;
  DesktopNotifier notifier;
  LocalNotifications reminders(
      (std::filesystem::path(dataDir) / LocalNotifications::kFileName).string(),
      [&device] { return device.now(); }, notifier);
  // Delivery comes first so that the listing already marks these reminders as displayed.
  const int shown = reminders.deliverDue();
  std::fputs(reminders.describe().c_str(), out);
  if (shown) std::fprintf(out, "%d due reminder%s shown now.\n", shown, shown == 1 ? "" : "s");
  return 0;
}

}  // namespace pz
