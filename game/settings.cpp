/*
 * Reads the settings file over a Settings object that already holds usable defaults, so a bad
 * value costs only itself and a warning. loadSettings fails when the file cannot be opened or is
 * not a JSON object; otherwise each field goes through the shared `text` reader, with one of the
 * validators where a rule applies. nameEngine copies the resulting names into the engine's
 * configuration, so it belongs after loading.
 */
#include "game/settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/runtime/engine.h"

namespace pz {

// The keys double as the list of accepted names: loadSettings looks up these and ignores others
// found in the file.
std::map<std::string, std::string> Settings::defaultGameServiceIds() {
  return {{"leaderboard_highest_iq_account", "LOCAL-LEADERBOARD1"},
          {"achievement_embryo_overgrowth", "LOCAL-ACHIEVEMENT1"},
          {"achievement_developed_intellect", "LOCAL-ACHIEVEMENT2"},
          {"achievement_in_pursuit_of_quandor", "LOCAL-ACHIEVEMENT3"},
          {"achievement_ultimate_mind", "LOCAL-ACHIEVEMENT4"}};
}

namespace {

// The cast matters because isdigit, isalnum and isalpha are undefined for negative values, which a
// plain char can hold for bytes above 127.
bool allOf(const std::string& s, const std::function<bool(unsigned char)>& ok) {
  return std::all_of(s.begin(), s.end(), [&](char c) { return ok(static_cast<unsigned char>(c)); });
}

bool advertsId(const std::string& s) {
  return s.size() == 7 && allOf(s, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The defaults fit the same rule: LOCAL-LEADERBOARD1 is 6 + 11 + 1 = 18 characters.
bool serviceId(const std::string& s) {
  return s.size() == 18 &&
         allOf(s, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// A folder or file name on any system: never a path, never hidden.
bool plainName(const std::string& s, bool spaces) {
  // The empty test must come first, since back() on an empty string is undefined.
  return !s.empty() && s.size() <= 64 && s[0] != '.' && s[0] != ' ' && s.back() != ' ' &&
         allOf(s, [&](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || (spaces && c == ' '); });
}
bool appName(const std::string& s) { return plainName(s, true); }
bool fileStem(const std::string& s) { return plainName(s, false); }

bool storePage(const std::string& s) {
  return s.rfind("https://", 0) == 0 && s.size() > 8 &&
         allOf(s, [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

// Dot-separated names of letters, digits and '_', each starting with a letter, two at least.
bool packageId(const std::string& s) {
  // For "app.puzzlora" the parts are [0, 3) and [4, 12); start then becomes 13, past the size of
  // 12, and the loop ends with two parts. The `<=` lets a trailing dot yield one last empty part,
  // which is refused.
  size_t parts = 0, start = 0;
  while (start <= s.size()) {
    // find gives npos when no dot is left, and min turns that into the end of the string.
    size_t end = std::min(s.find('.', start), s.size());
    std::string part = s.substr(start, end - start);
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0])) ||
        !allOf(part, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
      return false;
    ++parts;
    start = end + 1;
  }
  return parts >= 2;
}

}  // namespace

bool loadSettings(const std::string& path, Settings& out) {
  std::ifstream in(path);
  if (!in) {
    log().error(path + ": cannot read the settings file");
    return false;
  }
  // With exceptions switched off, broken JSON comes back as a discarded value, which the next test
  // catches.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log().error(path + ": the settings file is not a JSON object");
    return false;
  }
  // Reads one text value: absent, not a text or not valid keeps the default, saying which.
  auto text = [&](const nlohmann::json& from, const std::string& where, const char* key,
                  std::string& field, bool (*valid)(const std::string&), const char* rule) {
    // `where` is the prefix of a nested object, so warnings name the full path of the value.
    const std::string name = where + key;
    if (!from.contains(key)) {
      log().warning(path + ": no " + name + ", using \"" + field + "\"");
    } else if (!from[key].is_string()) {
      log().warning(path + ": " + name + " is not a string, using \"" + field + "\"");
    } else if (valid && !valid(from[key].get<std::string>())) {
      log().warning(path + ": " + name + " \"" + from[key].get<std::string>() + "\" is not " +
                    rule + ", using \"" + field + "\"");
    } else {
      field = from[key].get<std::string>();
    }
  };
  text(j, "", "name", out.name, appName, "letters, digits, spaces, '-' or '_'");
  text(j, "", "files", out.files, fileStem, "letters, digits, '-' or '_'");
  text(j, "", "startScene", out.startScene, nullptr, "");
  text(j, "", "advertsGameId", out.advertsGameId, advertsId, "7 decimal digits");
  text(j, "", "storePage", out.storePage, storePage, "an https address");
  text(j, "", "packageId", out.packageId, packageId, "a package identifier such as app.puzzlora");
  if (!j.contains("gameServiceIds") || !j["gameServiceIds"].is_object()) {
    log().warning(path + ": no gameServiceIds object, using the local identifiers");
  } else {
    const nlohmann::json& ids = j["gameServiceIds"];
    // Walks the known names rather than the file's; `value` refers into the map, so `text`
    // overwrites the entry in place.
    for (auto& [name, value] : out.gameServiceIds)
      text(ids, "gameServiceIds.", name.c_str(), value, serviceId,
           "18 letters, digits, '-' or '_'");
    // Reports names the loop above did not look up, such as a misspelt one.
    for (auto it = ids.begin(); it != ids.end(); ++it)
      if (!out.gameServiceIds.count(it.key()))
        log().warning(path + ": gameServiceIds." + it.key() +
                      " is no identifier the game uses; ignored");
  }
  // Rejected values do not make the load fail; their fields keep what `out` held on entry.
  return true;
}

void nameEngine(const Settings& settings, EngineConfig& config) {
  config.name = settings.name;
  config.files = settings.files;
  config.sceneFolders = {"demo"};
}

}  // namespace pz
