// Each engine has its own game: a component reaches the engine and device of the world it
// lives in, and an answer that comes late pays into the game that asked, or nowhere.
#include "game/core/game_context.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/game.h"
#include "game/services/video_reward.h"
#include "game/settings.h"
#include "platform/device.h"
#include "tests/paths/test_paths.h"

namespace pz::test {
namespace {

namespace fs = std::filesystem;

// A lone camera is enough, since the tests need a loaded world but nothing in it.
constexpr const char* kScene = R"({"objects": [{"name": "Cam", "components": [{"class": "Camera"}]}]})";

// Runs up to two engines side by side, each with its own data directory and scripted device, so
// that anything shared between games by mistake shows up in the other one.
class TwoGames : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string,
    // and the directory name is known only after the call.
    std::string pattern = (fs::temp_directory_path() / "pz-two-games-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log().setEcho(false);
    log().clearLines();
  }
  void TearDown() override {
    // Each game holds a reference to its device, and devices_, declared last, would be destroyed
    // before engines_. Resetting the engines here ends them while the devices still exist.
    for (auto& e : engines_) e.reset();
    log().closeFile();
    log().setEcho(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Takes index 0 or 1. Failures are reported with EXPECT because ASSERT returns without a value,
  // which a function returning a reference cannot do.
  Engine& launch(int i) {
    EngineConfig cfg;
    // Must come before init, which refuses to start an engine without a name.
    nameEngine(Settings{}, cfg);
    cfg.assetsDir = assetDir();
    cfg.dataDir = (dir_ / std::to_string(i)).string();
    cfg.render = false;
    cfg.audio = false;
    engines_[i] = std::make_unique<Engine>(cfg);
    Engine& e = *engines_[i];
    EXPECT_TRUE(e.init()) << e.error();
    installGame(e, devices_[i]);
    std::string error;
    EXPECT_TRUE(e.loadSceneText(kScene, "test", &error)) << error;
    return e;
  }
  fs::path dir_;
  std::unique_ptr<Engine> engines_[2];
  ScriptedDevice devices_[2];
};

TEST_F(TwoGames, EachWorldReachesItsOwnEngineAndDevice) {
  Engine& a = launch(0);
  Engine& b = launch(1);
  for (auto [engine, device] : {std::pair{&a, &devices_[0]}, std::pair{&b, &devices_[1]}}) {
    GameContext* game = gameOf(*engine->world());
    ASSERT_NE(game, nullptr);
    // Addresses are compared, so an equal copy of the engine or device would not pass.
    EXPECT_EQ(&game->engine, engine);
    EXPECT_EQ(&game->device, device);
    EXPECT_EQ(gameOf(*engine), game);
  }
  EXPECT_EQ(gameOf(World{}), nullptr) << "a bare world belongs to no game";
}

TEST_F(TwoGames, AVideoRewardPaysTheGameThatAskedEvenAfterAnotherStarted) {
  Engine& a = launch(0);
  // The handler is made before the second game starts; if it looked up the latest game when
  // called, the reward would land in b.
  auto reward = videoRewardHandler(*a.world());
  Engine& b = launch(1);
  const int before = a.store().getInt(keys::Score);
  reward(AdResult::Finished);
  EXPECT_EQ(a.store().getInt(keys::Score), before + kVideoReward);
  EXPECT_EQ(b.store().getInt(keys::Score), 0);

  // From here the reference a dangles, so only b and the log may be examined.
  engines_[0].reset();
  reward(AdResult::Finished);
  EXPECT_EQ(b.store().getInt(keys::Score), 0) << "a game that has ended is paid nothing, and no other is";
  // Exactly one line: the first reward was paid without it, and only the second found its game
  // gone.
  EXPECT_EQ(log().countContaining("no game is running to grant 10 energy"), 1);
}

}  // namespace
}  // namespace pz::test
