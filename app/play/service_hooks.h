#pragma once
// The outside services of one play script: the scripted backends behind the platform
// interfaces, the `service ...` commands that set their outcomes, and the values a script
// reads from them. Lives as long as the script's file: the services' settings and counts
// carry across `restart` and `kill`, while each launch starts a new run of the client.
#include <memory>
#include <optional>
#include <string>

#include "app/play/script_command.h"
#include "app/play/script_value.h"

namespace pz {
class Engine;
class ScriptedDevice;
class ServiceStack;
}  // namespace pz

namespace pz::play {

// A value a script reads: a number or a text.
struct ServiceValue {
  bool isText = false;
  double number = 0;
  std::string text;
};

class ServiceHooks {
 public:
  // Reads the service settings under `assetsDir`; the reminders follow `device`'s clock.
  ServiceHooks(const std::string& assetsDir, ScriptedDevice& device);
  ~ServiceHooks();
  ServiceHooks(const ServiceHooks&) = delete;
  ServiceHooks& operator=(const ServiceHooks&) = delete;

  // Hooks into each freshly launched engine, after the game is installed on it.
  void install(Engine& engine);
  // service signin / player / ads / ads result.
  void command(const Command& c);
  // signed-in, videos, notifications, next-notification, shares, share-*, url.
  ServiceValue value(EngineWord word) const;
  // score:ID, score-posts:ID, unlocked:ID, progress-posts:ID; nothing for an unknown ID.
  std::optional<double> count(const ServiceCount& query) const;
  // screens:...
  double screens(const ScreenCount& query) const;

 private:
  std::unique_ptr<ServiceStack> stack_;
};

}  // namespace pz::play
