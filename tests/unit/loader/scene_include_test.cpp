// Scenes split over files: included objects land under the named parent, and ids,
// templates and references are shared across the files of one scene.
#include <ostream>

#include "tests/unit/loader/loader_fixture.h"

namespace pz::test {
namespace {

class SceneIncludeTest : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // Include paths are relative to the scene folder, also from a file in a subfolder.
    write("levels/pieces.json", R"({
      "objects": [
        {"use": "piece", "id": "p1", "name": "p1", "pos": [1, 1]},
        {"id": "p2", "pos": [2, 0], "components": [
          {"class": "LoaderProbe", "peer": "#p1/LoaderProbe", "caption": "#score"}]}
      ],
      "include": [{"file": "levels/deeper.json", "parent": "#p2"}]
    })");
    write("levels/deeper.json", R"({"objects": [{"id": "d1", "pos": [0, 3]}]})");
    write("hud_parts.json",
          R"({"objects": [{"id": "score", "components": [{"class": "Label", "text": "0"}]}]})");
  }

  SceneLoadResult loadMain() {
    return load(R"({
      "templates": {"piece": {"components": [{"class": "LoaderProbe", "buddy": "#board"}]}},
      "objects": [
        {"id": "board", "pos": [10, 0]},
        {"id": "hud", "components": [{"class": "LoaderProbe", "buddy": "#d1", "peer": "#p2/LoaderProbe"}]}
      ],
      "include": [{"file": "levels/pieces.json", "parent": "#board"}, "hud_parts.json"]
    })");
  }
};

TEST_F(SceneIncludeTest, IncludedObjectsHangUnderTheirParent) {
  SceneLoadResult r = loadMain();
  ASSERT_NE(r.world, nullptr) << r.error;
  World& w = *r.world;
  EXPECT_EQ(pathOf(named(w, "p1")), "board/p1");
  EXPECT_EQ(pathOf(named(w, "p2")), "board/p2");
  EXPECT_EQ(pathOf(named(w, "d1")), "board/p2/d1");
  EXPECT_EQ(pathOf(named(w, "score")), "score");

  std::vector<std::string> roots;
  for (ObjRef o : w.roots()) roots.push_back(o.name());
  EXPECT_EQ(roots, (std::vector<std::string>{"board", "hud", "score"}));

  Vec3 d = w.worldPosition(named(w, "d1"));
  EXPECT_FLOAT_EQ(d.x, 12);
  EXPECT_FLOAT_EQ(d.y, 3);
}

TEST_F(SceneIncludeTest, ReferencesAndTemplatesCrossFiles) {
  SceneLoadResult r = loadMain();
  ASSERT_NE(r.world, nullptr) << r.error;
  World& w = *r.world;
  auto* p1 = w.componentOf<LoaderProbe>(named(w, "p1"));
  auto* p2 = w.componentOf<LoaderProbe>(named(w, "p2"));
  auto* hud = w.componentOf<LoaderProbe>(named(w, "hud"));
  ASSERT_TRUE(p1 && p2 && hud);
  // A template of the including file, referring to one of its objects.
  EXPECT_EQ(p1->buddy, named(w, "board"));
  // Forward to a later file and back to an earlier one.
  EXPECT_EQ(p2->caption.get(), w.componentOf<Label>(named(w, "score")));
  EXPECT_EQ(p2->peer.get(), p1);
  // From the including file into the files it includes.
  EXPECT_EQ(hud->buddy, named(w, "d1"));
  EXPECT_EQ(hud->peer.get(), p2);
}

TEST_F(SceneIncludeTest, LoadsByNameFromTheSceneFolder) {
  write(
      "main.json",
      R"({"objects": [{"id": "board"}], "include": [{"file": "hud_parts.json", "parent": "#board"}]})");
  SceneLoadResult r = loadScene("main", {}, opts_);
  ASSERT_NE(r.world, nullptr) << r.error;
  EXPECT_EQ(r.world->sceneName, "main");
  EXPECT_EQ(pathOf(named(*r.world, "score")), "board/score");

  SceneLoadResult missing = loadScene("nowhere", {}, opts_);
  EXPECT_EQ(missing.world, nullptr);
  EXPECT_EQ(missing.error.rfind("nowhere.json: ", 0), 0u) << missing.error;
}

TEST_F(SceneIncludeTest, AMissingIncludeFailsTheLoad) {
  SceneLoadResult r =
      load(R"({"objects": [{"id": "board"}], "include": ["hud_parts.json", "absent.json"]})");
  EXPECT_EQ(r.world, nullptr);
  EXPECT_NE(r.error.find("absent.json"), std::string::npos) << r.error;
}

// Each of these recurses without end; the load must fail, not overflow the stack. They run
// in a child process so that a crash fails the test rather than the whole run.
struct Runaway {
  const char* name;
  const char* scene;
};

void PrintTo(const Runaway& c, std::ostream* os) {
  *os << c.name;
}

class RefusesRunawayScene : public LoaderTest, public testing::WithParamInterface<Runaway> {};

TEST_P(RefusesRunawayScene, FailsInsteadOfCrashing) {
  write("loop.json", R"({"include": ["loop.json"]})");
  write("ping.json", R"({"include": ["pong.json"]})");
  write("pong.json", R"({"include": ["ping.json"]})");
  EXPECT_EXIT(
      {
        SceneLoadResult r = load(GetParam().scene);
        std::fprintf(stderr, "error: %s\n", r.error.c_str());
        std::_Exit(r.world ? 1 : 0);
      },
      testing::ExitedWithCode(0), "error: [a-z_]+\\.json: ");
}

INSTANTIATE_TEST_SUITE_P(
    Recursion, RefusesRunawayScene,
    testing::Values(Runaway{"IncludesItself", R"({"include": ["loop.json"]})"},
                    Runaway{"IncludesEachOther", R"({"include": ["ping.json"]})"},
                    Runaway{"TemplateUsesItself",
                            R"({"templates": {"t": {"children": [{"use": "t", "id": "again"}]}},
                                "objects": [{"use": "t", "id": "top"}]})"}),
    [](const testing::TestParamInfo<Runaway>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace pz::test
