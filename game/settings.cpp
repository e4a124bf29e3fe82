#include "game/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace pz {

bool loadSettings(const std::string& path, Settings& out) {
  std::ifstream in(path);
  if (!in) {
    log().error(path + ": cannot read the settings file");
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log().error(path + ": the settings file is not a JSON object");
    return false;
  }
  auto text = [&](const char* key, std::string& field) {
    if (!j.contains(key)) {
      log().warning(path + ": no " + key + ", using \"" + field + "\"");
    } else if (!j[key].is_string()) {
      log().warning(path + ": " + key + " is not a string, using \"" + field + "\"");
    } else {
      field = j[key].get<std::string>();
    }
  };
  text("startScene", out.startScene);
  return true;
}

}  // namespace pz
