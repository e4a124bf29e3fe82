/*
 * Remembers the last state of each topic in one shared map and logs a line when a topic is new or
 * its state has changed.
 */
#include "game/core/log_on_change.h"

#include <map>

#include "engine/log/log.h"

namespace pz {

namespace {
std::map<std::string, std::string>& lastLines() {
  static std::map<std::string, std::string> lines;
  return lines;
}
}  // namespace

void logOnChange(const std::string& topic, const std::string& state, const std::string& line) {
  // An existing entry is left untouched here, so the old state can still be compared below.
  auto [it, fresh] = lastLines().try_emplace(topic, state);
  if (!fresh) {
    if (it->second == state) return;
    it->second = state;
  }
  // An empty line writes nothing, yet its state has been recorded by now.
  if (!line.empty()) log().info(line);
}

void logOnChange(const std::string& topic, const std::string& line) { logOnChange(topic, line, line); }

void forgetLoggedTopics() { lastLines().clear(); }

}  // namespace pz
