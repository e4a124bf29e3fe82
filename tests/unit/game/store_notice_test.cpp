// The player hears about trouble with their saved progress once, in their language, and
// can dismiss it with a tap.
#include <fstream>

#include "engine/core/parts/visuals.h"
#include "game/i18n/localization.h"
#include "tests/unit/game/game_fixture.h"

namespace pz::test {
namespace {

class StoreNoticeTest : public GameTest {
 protected:
  std::string dbFile() const { return (dir_ / "data" / "puzzlora.db").string(); }

  // Relaunches over a store file that is no database at all.
  void launchOverDamagedStore() {
    engine_.reset();
    std::ofstream(dbFile(), std::ios::binary | std::ios::trunc) << std::string(4096, '\xa5');
    launch();
  }

  std::string labelText(const std::string& name) {
    ObjRef o = world().find(name);
    auto* l = o.component<Label>();
    return l ? l->text : "<no label " + name + ">";
  }

  void tap(const std::string& name) {
    ObjRef o = world().find(name);
    ASSERT_TRUE(o) << "no " << name;
    const Vec2 at = engine().view().toScreen(world().worldPosition(o));
    engine().input().setFingers({at});
    frame();
    engine().input().setFingers({});
    frame();
  }

  std::string text(const std::string& key) { return Localization::of(world())->lookup(key); }
};

TEST_F(StoreNoticeTest, AMovedAsideStoreIsToldOnceWithWhereTheFileWasKept) {
  launchOverDamagedStore();
  ASSERT_TRUE(engine().loadScene("main"));
  frames(2);
  ASSERT_TRUE(world().find("StoreNotice"));
  const std::string kept = store().trouble()->keptAt;
  EXPECT_NE(kept.find("puzzlora.db.corrupt-"), std::string::npos);
  EXPECT_EQ(labelText("StoreNoticeText"), text("^StoreDamaged"));
  EXPECT_EQ(labelText("StoreNoticePath"), kept);
  EXPECT_FALSE(world().find("StoreNoticeNotSaving"));  // the fresh store saves

  tap("StoreNoticeOk");
  EXPECT_FALSE(world().find("StoreNotice"));
  // Not again on the next scene of the same run, nor after a restart over the fresh store.
  ASSERT_TRUE(engine().loadScene("main"));
  frames(2);
  EXPECT_FALSE(world().find("StoreNotice"));
  restart();
  ASSERT_TRUE(engine().loadScene("main"));
  frames(2);
  EXPECT_FALSE(world().find("StoreNotice"));
}

TEST_F(StoreNoticeTest, AStoreThatCannotBeUsedSaysProgressIsNotSavedInTheChosenLanguage) {
  engine_.reset();
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(dbFile() + suffix);
  fs::create_directories(dbFile());  // a folder where the file should be
  launch();
  store().setString("game_language", "JA");
  ASSERT_TRUE(engine().loadScene("main"));
  frames(2);
  ASSERT_TRUE(world().find("StoreNotice"));
  EXPECT_EQ(Localization::of(world())->language(), "JA");
  EXPECT_EQ(labelText("StoreNoticeText"), text("^StoreUnusable"));
  EXPECT_EQ(labelText("StoreNoticeNotSaving"), text("^StoreNotSaving"));
  EXPECT_EQ(labelText("StoreNoticePath"), dbFile());
}

TEST_F(StoreNoticeTest, AHealthyStoreShowsNothing) {
  ASSERT_TRUE(engine().loadScene("main"));
  frames(2);
  EXPECT_FALSE(world().find("StoreNotice"));
}

}  // namespace
}  // namespace pz::test
