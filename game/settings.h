#pragma once
// The game's settings that are not scene data (assets/settings.json).
#include <map>
#include <string>

namespace pz {

struct EngineConfig;

struct Settings {
  // The game's name, on its window and its data folder, and the stem of its store's and
  // log's file names: letters, digits, '-' and '_' (the name may hold spaces too).
  std::string name = "Puzzlora";
  std::string files = "puzzlora";
  std::string startScene = "main";  // the scene `start` opens
  // The advertising service's identifier of this game: 7 decimal digits.
  std::string advertsGameId = "0000000";
  // The game service's identifiers by name (leaderboard_highest_iq_account, the four
  // achievements): 18 letters, digits, '-' or '_' each, issued by the service. The
  // defaults only ever reach the local account.
  std::map<std::string, std::string> gameServiceIds = defaultGameServiceIds();
  // The game's page in the store, quoted in the share texts.
  std::string storePage = "https://play.google.com/store/apps/details?id=app.puzzlora";
  // The game's package identifier; the store app's rating link carries it.
  std::string packageId = "app.puzzlora";

  static std::map<std::string, std::string> defaultGameServiceIds();
};

// Reads the settings file; a missing or malformed value keeps its default and says so in
// the log. False (logged, naming the file) when the file is unreadable or not an object.
bool loadSettings(const std::string& path, Settings& out);
// Gives the engine the game's name and file names, and where its demo scenes are.
void nameEngine(const Settings& settings, EngineConfig& config);

}  // namespace pz
