#include "platform/reminders_command.h"

#include <SDL.h>

#include <filesystem>

#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/notifier.h"

namespace pz {

std::string defaultDataDir() {
  // The same folder the engine opens its store in.
  std::string dir = ".";
  if (char* p = SDL_GetPrefPath("Puzzlora", "Puzzlora")) {
    dir = p;
    SDL_free(p);
  }
  return dir;
}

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
  const int shown = reminders.deliverDue();
  std::fputs(reminders.describe().c_str(), out);
  if (shown) std::fprintf(out, "%d due reminder%s shown now.\n", shown, shown == 1 ? "" : "s");
  return 0;
}

}  // namespace pz
