// What a good scene becomes: the object tree in file order, each object's own keys, and
// every kind of component field.
#include "engine/core/parts/button.h"
#include "tests/unit/loader/loader_fixture.h"

namespace pz::test {
namespace {

// Loads one scene holding a sample of most keys, then checks the world built from it from three
// sides: the order and paths of its objects, the values set on them, and the fields of their
// components. The fixture loads the text afresh before each test and keeps the world, so the tests
// share no state and can run in any order. Expected values are read straight off the JSON below,
// so a change there has to be matched in the tests.
constexpr const char* kTree = R"({
  "scene": "tree", "comment": "one of everything",
  "objects": [
    {"id": "a", "name": "Alpha", "tag": "t1", "pos": [1, 2], "scale": 2, "rot": 30, "layer": 3,
     "children": [
       {"id": "b", "pos": [1, 0, 5], "scale": [2, 3], "children": [{"id": "c", "active": false}]},
       {"comment": "no id, no name", "components": [{"class": "Label", "text": "x"}]}
     ]},
    {"id": "spawnMe", "template": true, "children": [{"id": "inside"}]},
    {"id": "d", "components": [
      {"class": "LoaderProbe", "count": -3, "speed": 2, "on": true, "word": "hi", "offset": [1, 2],
       "buddy": "#c", "any": "#d/LoaderProbe", "peer": null, "enabled": false, "comment": "all fields"},
      {"class": "Button", "target": "#d", "handler": "poke"}
    ]}
  ]
})";

class SceneTreeTest : public LoaderTest {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on to use a null world.
  void SetUp() override {
    LoaderTest::SetUp();
    SceneLoadResult r = load(kTree);
    ASSERT_NE(r.world, nullptr) << r.error;
    EXPECT_EQ(r.error, "");
    world = std::move(r.world);
  }
  std::unique_ptr<World> world;
};

// A path part is the name if given, else the id, else "Object", as for the child of Alpha that has
// neither.
TEST_F(SceneTreeTest, ObjectsFormTheTreeInFileOrder) {
  std::vector<std::string> paths;
  for (ObjRef o : world->allObjects()) paths.push_back(pathOf(o));
  // Spawn-only templates live under the hidden holder, not among the scene's roots.
  EXPECT_EQ(paths, (std::vector<std::string>{"Alpha", "Alpha/b", "Alpha/b/c", "Alpha/Object",
                                             "__templates", "__templates/spawnMe",
                                             "__templates/spawnMe/inside", "d"}));
  EXPECT_EQ(world->templateHolder(), named(*world, "spawnMe").get()->parent());
  EXPECT_FALSE(world->templateHolder().activeSelf());
}

TEST_F(SceneTreeTest, ObjectKeysSetTheObject) {
  ObjRef a = named(*world, "Alpha"), b = named(*world, "b"), c = named(*world, "c");
  EXPECT_EQ(a.tag(), "t1");
  EXPECT_EQ(a.get()->layer, 3);
  EXPECT_FLOAT_EQ(a.rotation(), 30);
  Vec3 ap = a.position(), as = a.scale(), bp = b.position(), bs = b.scale();
  // A position of two numbers leaves z at 0, while the single scale 2 is spread over all three
  // axes.
  EXPECT_EQ((std::vector<float>{ap.x, ap.y, ap.z}), (std::vector<float>{1, 2, 0}));
  EXPECT_EQ((std::vector<float>{as.x, as.y, as.z}), (std::vector<float>{2, 2, 2}));
  EXPECT_EQ((std::vector<float>{bp.x, bp.y, bp.z}), (std::vector<float>{1, 0, 5}));
  // A two-number scale keeps z at 1.
  EXPECT_EQ((std::vector<float>{bs.x, bs.y, bs.z}), (std::vector<float>{2, 3, 1}));
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(c.activeSelf());
}

TEST_F(SceneTreeTest, ComponentFieldsAreWired) {
  ObjRef d = named(*world, "d");
  auto* p = world->componentOf<LoaderProbe>(d);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, -3);
  EXPECT_FLOAT_EQ(p->speed, 2);
  EXPECT_TRUE(p->on);
  EXPECT_EQ(p->word, "hi");
  EXPECT_EQ((std::vector<float>{p->offset.x, p->offset.y, p->offset.z}),
            (std::vector<float>{1, 2, 0}));
  EXPECT_EQ(p->buddy, named(*world, "c"));
  EXPECT_EQ(p->any.get(), p);
  // Null both ways: peer is written as null in the scene, while caption, checked below, is not
  // mentioned at all.
  EXPECT_EQ(p->peer.get(), nullptr);
  EXPECT_FALSE(p->enabled);
  EXPECT_EQ(p->caption.get(), nullptr);

  // "#d" on a button picks the object's first component, the probe with the handler.
  auto* button = world->componentOf<Button>(d);
  ASSERT_NE(button, nullptr);
  // The probe was loaded with enabled set to false, and the click still reaches its handler.
  button->click();
  EXPECT_EQ(p->pokes, 1);
}

}  // namespace
}  // namespace pz::test
