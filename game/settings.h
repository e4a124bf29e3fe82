#pragma once
// The game's settings that are not scene data (assets/settings.json).
#include <string>

namespace pz {

struct Settings {
  std::string startScene = "main";  // the scene `start` opens
};

// Reads the settings file; a missing value keeps its default and says so in the log.
// False (logged, naming the file and key) when the file is unreadable or malformed.
bool loadSettings(const std::string& path, Settings& out);

}  // namespace pz
