/*
 * Shows a reminder by running notify-send and waiting for it to end, or by writing a log line. The
 * program is looked up on each call.
 */
#include "platform/notifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/log/log.h"

extern char** environ;

namespace pz {

std::string DesktopNotifier::program() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    // The last folder has no colon after it. "/usr/bin:/bin" gives 0 to 8, then 9 to 13, and start
    // becomes 14, which ends the loop.
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate =
        std::filesystem::path(dirs.substr(start, end - start)) / "notify-send";
    // An empty PATH entry would mean the current folder; it is skipped.
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

bool DesktopNotifier::show(const std::string& title, const std::string& text) {
  const std::string exe = program();
  if (exe.empty()) {
    log().info("Reminder: " + title + " " + text);
    return true;
  }
  // Arguments go straight to the program: nothing in them is read by a shell.
  std::string app = "--app-name=Puzzlora";
  // The list must end in a null pointer.
  std::vector<char*> argv = {const_cast<char*>(exe.c_str()), app.data(),
                             const_cast<char*>(title.c_str()), const_cast<char*>(text.c_str()),
                             nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    log().error("notifications: cannot run " + exe);
    return false;
  }
  int status = 0;
  // Waiting blocks the caller but leaves no zombie process. Only a normal exit with status 0
  // counts as shown; death by a signal is a failure.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    log().error("notifications: " + exe + " could not show the reminder");
    return false;
  }
  return true;
}

bool LogNotifier::show(const std::string& title, const std::string& text) {
  log().info("Reminder: " + title + " " + text);
  ++shown;
  return true;
}

}  // namespace pz
