// The engine names no game: the store and the log are named by what the game gives it, and
// without a name it does not start at all rather than write files under someone else's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

class EngineName : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pz-engine-name-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    log().setEcho(false);
  }
  void TearDown() override {
    log().closeFile();
    log().setEcho(true);
    fs::remove_all(dir_);
  }
  EngineConfig config(const std::string& name, const std::string& files) const {
    EngineConfig c;
    c.name = name;
    c.files = files;
    c.assetsDir = assetDir();
    c.dataDir = dir_.string();
    c.render = false;
    c.audio = false;
    return c;
  }
  fs::path dir_;
};

TEST_F(EngineName, TheStoreAndTheLogAreNamedByTheGame) {
  Engine e(config("Some Game", "somegame"));
  ASSERT_TRUE(e.init()) << e.error();
  EXPECT_TRUE(fs::exists(dir_ / "somegame.db"));
  EXPECT_TRUE(fs::exists(dir_ / "somegame.log"));
  EXPECT_FALSE(fs::exists(dir_ / "puzzlora.db"));
}

TEST_F(EngineName, WithoutANameItDoesNotStart) {
  for (auto [name, files] : {std::pair{"", "somegame"}, std::pair{"Some Game", ""}}) {
    Engine e(config(name, files));
    EXPECT_FALSE(e.init());
    EXPECT_NE(e.error().find("no name"), std::string::npos) << e.error();
    EXPECT_FALSE(fs::exists(dir_)) << "nothing is written before the refusal";
  }
}

}  // namespace
}  // namespace pz::test
