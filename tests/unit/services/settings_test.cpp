// The service settings in assets/settings.json: the shipped file has them all, and a
// missing or malformed value falls back to its default and says which, in the log.
#include "game/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

// Reads the file afresh on each call, so callers can alter their copy. Malformed JSON makes parse
// throw, which fails the test.
nlohmann::json shipped() {
  std::ifstream in(sourceDir() + "/assets/settings.json");
  return nlohmann::json::parse(in);
}

class SettingsFile : public ::testing::Test {
 protected:
  // The tests count log lines, so the log has to start empty. The process id in the file name
  // keeps test runs going on at the same time apart.
  void SetUp() override {
    log().setEcho(false);
    log().clearLines();
    path_ = (fs::temp_directory_path() / ("pz-settings-" + std::to_string(::getpid()) + ".json"))
                .string();
  }
  // Removing a file that was never written is no error, so tests that never call load() end
  // normally too.
  void TearDown() override {
    log().setEcho(true);
    fs::remove(path_);
  }
  // The temporary stream is closed at the end of its statement, so loadSettings reads a complete
  // file.
  bool load(const nlohmann::json& j, Settings& out) {
    std::ofstream(path_) << j.dump();
    return loadSettings(path_, out);
  }
  std::string path_;
};

TEST_F(SettingsFile, TheShippedFileHasEveryServiceValue) {
  Settings s;
  ASSERT_TRUE(loadSettings(sourceDir() + "/assets/settings.json", s));
  EXPECT_EQ(log().countContaining("settings.json"), 0) << "nothing falls back";
  const Settings defaults;
  // The shipped identifiers have to differ from the built-in ones, so a file that merely repeated
  // the defaults would fail here even though nothing was logged.
  EXPECT_NE(s.gameServiceIds, defaults.gameServiceIds)
      << "the shipped identifiers are the issued ones";
  EXPECT_EQ(s.gameServiceIds.size(), 5u);
}

// One way to spoil the settings: change edits a copy of the shipped JSON, and field picks the
// setting that must then equal its default.
struct Case {
  const char* what;
  std::function<void(nlohmann::json&)> change;
  std::function<std::string(const Settings&)> field;
  const char* logged;  // a piece of the one warning
};

TEST_F(SettingsFile, AMissingOrMalformedValueFallsBackToItsDefaultAndSaysSo) {
  const Settings defaults;
  const std::string ultimate = "achievement_ultimate_mind";
  // For example, "59123" has five digits where seven are needed, so advertsGameId must come back
  // as the default and the log must quote the bad value. The lambdas that use the achievement's
  // key capture it by reference, so it has to outlive this table.
  const Case cases[] = {
      {"no advertising id", [](auto& j) { j.erase("advertsGameId"); },
       [](auto& s) { return s.advertsGameId; }, "no advertsGameId, using \"0000000\""},
      {"a short advertising id", [](auto& j) { j["advertsGameId"] = "59123"; },
       [](auto& s) { return s.advertsGameId; }, "advertsGameId \"59123\" is not 7 decimal digits"},
      {"an advertising id that is a number", [](auto& j) { j["advertsGameId"] = 5912358; },
       [](auto& s) { return s.advertsGameId; }, "advertsGameId is not a string"},
      {"no store page", [](auto& j) { j.erase("storePage"); }, [](auto& s) { return s.storePage; },
       "no storePage, using"},
      {"a store page that is not https", [](auto& j) { j["storePage"] = "http://x.example/a b"; },
       [](auto& s) { return s.storePage; }, "is not an https address"},
      {"a package id without a dot", [](auto& j) { j["packageId"] = "puzzlora"; },
       [](auto& s) { return s.packageId; }, "packageId \"puzzlora\" is not a package identifier"},
      {"a package id that would break the link",
       [](auto& j) { j["packageId"] = "app.puzzlora&x=1"; }, [](auto& s) { return s.packageId; },
       "is not a package identifier"},
      {"no identifier of the last achievement",
       [&](auto& j) { j["gameServiceIds"].erase(ultimate); },
       [&](auto& s) { return s.gameServiceIds.at(ultimate); },
       "no gameServiceIds.achievement_ultimate_mind"},
      {"an identifier one character short",
       [&](auto& j) { j["gameServiceIds"][ultimate] = "CgkIu7WQ8_wTEAIQB"; },
       [&](auto& s) { return s.gameServiceIds.at(ultimate); }, "is not 18 letters"},
      {"a data folder name that climbs out of the system's folder",
       [](auto& j) { j["name"] = "../Puzzlora"; }, [](auto& s) { return s.name; },
       "name \"../Puzzlora\" is not letters, digits, spaces"},
      {"a file stem that is a path", [](auto& j) { j["files"] = "saves/puzzlora"; },
       [](auto& s) { return s.files; }, "files \"saves/puzzlora\" is not letters, digits"},
      {"no identifiers at all", [](auto& j) { j.erase("gameServiceIds"); },
       [&](auto& s) { return s.gameServiceIds.at(ultimate); }, "no gameServiceIds object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts below are exact, so lines from the previous case must not remain.
    log().clearLines();
    // A new copy for each case keeps the changes from piling up.
    nlohmann::json j = shipped();
    c.change(j);
    Settings s;
    // A bad value is not a failure of the load: it still returns true and replaces just that
    // setting.
    ASSERT_TRUE(load(j, s));
    EXPECT_EQ(c.field(s), c.field(defaults));
    EXPECT_EQ(log().countContaining(c.logged), 1);
    // When the whole gameServiceIds object is missing, this also means one warning for the object
    // and not one for each identifier in it.
    EXPECT_EQ(log().countContaining(path_), 1) << "one warning, naming the file";
    // Everything else still comes from the file.
    EXPECT_EQ(s.startScene, shipped()["startScene"].get<std::string>());
  }
}

TEST_F(SettingsFile, AnIdentifierTheGameDoesNotUseIsIgnoredWithAWarning) {
  nlohmann::json j = shipped();
  // The value is well formed, with 18 characters, so the warning can only be about the unknown
  // key.
  j["gameServiceIds"]["achievement_of_nothing"] = "CgkIu7WQ8_wTEAIQCQ";
  Settings s;
  ASSERT_TRUE(load(j, s));
  EXPECT_EQ(s.gameServiceIds.count("achievement_of_nothing"), 0u);
  EXPECT_EQ(
      log().countContaining("gameServiceIds.achievement_of_nothing is no identifier the game uses"),
      1);
}

TEST_F(SettingsFile, AFileThatIsNoObjectIsRefused) {
  Settings s;
  // An array is valid JSON, so this is refused for its shape and not for its syntax. The next call
  // names a path that was never written.
  EXPECT_FALSE(load(nlohmann::json::array({1, 2}), s));
  EXPECT_FALSE(loadSettings(path_ + ".missing", s));
  // Two loads were refused, but this wording may appear just once between them.
  EXPECT_EQ(log().countContaining("cannot read the settings file"), 1);
}

}  // namespace
}  // namespace pz::test
