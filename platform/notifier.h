#pragma once
// Puts a due reminder in front of the player: the desktop's notifier, or the log.
#include <string>

namespace pz {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows it; false when it could not be shown.
  virtual bool show(const std::string& title, const std::string& text) = 0;
};

// The desktop's notifier program (notify-send, from the PATH), run without a shell. Where
// there is none, the reminder goes to the log.
class DesktopNotifier : public Notifier {
 public:
  bool show(const std::string& title, const std::string& text) override;
  // The notifier program's path, or "" when there is none.
  static std::string program();
};

// Writes the reminder to the log only (play scripts, tests, machines without a desktop).
class LogNotifier : public Notifier {
 public:
  bool show(const std::string& title, const std::string& text) override;
  int shown = 0;
};

}  // namespace pz
