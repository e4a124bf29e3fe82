// Template instances: the template's subtree with the instance's overrides on top, and
// ids (and references) scoped to each instance.
#include "tests/unit/loader/loader_fixture.h"

namespace pz::test {
namespace {

// A card with a caption and an icon, wired to its own parts and to the scene's HUD.
constexpr const char* kCards = R"({
  "templates": {
    "card": {
      "tag": "card", "layer": 2,
      "components": [
        {"class": "Panel", "size": [5, 1.6], "color": "#ffffff"},
        {"class": "LoaderProbe", "count": 1, "caption": "#caption", "buddy": "#icon", "any": "#hud/Label",
         "peer": "#me/LoaderProbe"}
      ],
      "children": [
        {"id": "caption", "pos": [0, 0.5], "components": [{"class": "Label", "text": "", "fontSize": 0.3}]},
        {"id": "icon", "pos": [-2, 0], "components": [{"class": "Image", "picture": "star"}]},
        {"id": "me", "components": [{"class": "LoaderProbe", "buddy": "#icon"}]}
      ]
    },
    "row": {
      "components": [{"class": "LoaderProbe", "caption": "#left:caption", "peer": "#right/LoaderProbe"}],
      "children": [
        {"use": "card", "id": "left", "name": "Left", "set": {"caption/Label.text": "L"}},
        {"use": "card", "id": "right", "name": "Right", "set": {"/LoaderProbe.count": 9}}
      ]
    }
  },
  "objects": [
    {"id": "hud", "components": [{"class": "Label", "text": "HUD"}]},
    {"use": "card", "id": "first", "name": "First", "pos": [0, 2],
     "set": {"caption/Label.text": "One", "/Panel.color": "#ff0000", "icon.pos": [2, 0],
             "/LoaderProbe.count": 5, ".layer": 4, "me/LoaderProbe.word": "first's"}},
    {"use": "card", "id": "second", "name": "Second", "pos": [0, -2],
     "children": [{"id": "extra"}], "components": [{"class": "Label", "text": "added"}]},
    {"use": "row", "id": "r1", "name": "Row"},
    {"id": "watcher", "components": [{"class": "LoaderProbe", "buddy": "#first:icon",
                                      "caption": "#second:caption", "peer": "#r1:right/LoaderProbe"}]}
  ]
})";

// Gives each test its own world built from kCards. Objects are looked up by name while the scene's
// references use ids, so "Left" here is the object that kCards refers to as "#left".
class TemplateInstanceTest : public LoaderTest {
 protected:
  // The null check is fatal, which makes gtest skip the test body when the scene did not load.
  void SetUp() override {
    LoaderTest::SetUp();
    SceneLoadResult r = load(kCards);
    ASSERT_NE(r.world, nullptr) << r.error;
    world = std::move(r.world);
  }

  // Looks only at direct children, because names such as "caption" and "icon" occur once in every
  // card and a search of the whole world could not tell them apart. A missing child is reported as
  // a non-fatal failure and gives an empty ObjRef, so the test runs on. The parent itself must
  // exist, since it is used unchecked.
  static ObjRef child(ObjRef parent, const std::string& name) {
    for (ObjRef c : parent.get()->children())
      if (c.name() == name) return c;
    ADD_FAILURE() << parent.name() << " has no child " << name;
    return {};
  }
  LoaderProbe* probe(ObjRef o) { return world->componentOf<LoaderProbe>(o); }
  static std::vector<std::string> childNames(ObjRef o) {
    std::vector<std::string> out;
    for (ObjRef c : o.get()->children()) out.push_back(c.name());
    return out;
  }
  static std::vector<std::string> classesOf(World& w, ObjRef o) {
    std::vector<std::string> out;
    for (Component* c : w.componentsOf(o)) out.push_back(c->name());
    return out;
  }

  std::unique_ptr<World> world;
};

// Both cards come from one template, so a value set for First that leaked into the template or its
// sibling would show up in Second.
TEST_F(TemplateInstanceTest, OverridesChangeOnlyTheirInstance) {
  ObjRef first = named(*world, "First"), second = named(*world, "Second");
  ASSERT_TRUE(first && second);

  EXPECT_EQ(first.position().y, 2);
  // The "set" keys address different places: ".layer" is a key of the instance's root,
  // "/Panel.color" a field of a component on the root, "icon.pos" a key of a child, and
  // "caption/Label.text" a field of a child's component. Here 4 replaces the template's 2.
  EXPECT_EQ(first.get()->layer, 4);
  // No override names the tag, so it comes from the template unchanged.
  EXPECT_EQ(first.tag(), "card");
  EXPECT_EQ(world->componentOf<Panel>(first)->color, "#ff0000");
  EXPECT_EQ(probe(first)->count, 5);
  EXPECT_EQ(world->componentOf<Label>(child(first, "caption"))->text, "One");
  EXPECT_EQ(child(first, "icon").position().x, 2);
  // Moving the icon leaves its sibling alone: the caption stays at the template's 0.5.
  EXPECT_EQ(child(first, "caption").position().y, 0.5f);
  EXPECT_EQ(probe(child(first, "me"))->word, "first's");

  // The second instance keeps the template's own values.
  EXPECT_EQ(second.position().y, -2);
  EXPECT_EQ(second.get()->layer, 2);
  EXPECT_EQ(second.tag(), "card");
  EXPECT_EQ(world->componentOf<Panel>(second)->color, "#ffffff");
  EXPECT_EQ(probe(second)->count, 1);
  EXPECT_EQ(world->componentOf<Label>(child(second, "caption"))->text, "");
  EXPECT_EQ(child(second, "icon").position().x, -2);
  EXPECT_EQ(probe(child(second, "me"))->word, "");
}

TEST_F(TemplateInstanceTest, InstanceChildrenAndComponentsComeAfterTheTemplates) {
  ObjRef first = named(*world, "First"), second = named(*world, "Second");
  EXPECT_EQ(childNames(first), (std::vector<std::string>{"caption", "icon", "me"}));
  EXPECT_EQ(childNames(second), (std::vector<std::string>{"caption", "icon", "me", "extra"}));
  // Overriding "/Panel.color" and "/LoaderProbe.count" changes the components the template made
  // and adds no second copy of them.
  EXPECT_EQ(classesOf(*world, first), (std::vector<std::string>{"Panel", "LoaderProbe"}));
  EXPECT_EQ(classesOf(*world, second), (std::vector<std::string>{"Panel", "LoaderProbe", "Label"}));
}

// Both cards carry the same reference texts, so running the same checks on each shows that "#icon"
// leads to a different object depending on the instance it is written in.
TEST_F(TemplateInstanceTest, ReferencesInsideAnInstanceReachItsOwnObjects) {
  for (const char* name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    ObjRef card = named(*world, name);
    LoaderProbe* p = probe(card);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->caption.get(), nullptr);
    EXPECT_EQ(p->caption->gameObject(), child(card, "caption"));
    EXPECT_EQ(p->buddy, child(card, "icon"));
    // The root and its child "me" each have a probe. "#me/LoaderProbe" must give the child's, not
    // the one holding the reference.
    EXPECT_EQ(p->peer.get(), probe(child(card, "me")));
    // An id the template does not have is the scene's.
    ASSERT_NE(p->any.get(), nullptr);
    EXPECT_EQ(p->any.get()->gameObject(), named(*world, "hud"));
    // A child's reference is scoped the same way as the root's.
    EXPECT_EQ(probe(child(card, "me"))->buddy, child(card, "icon"));
  }
}

// A row holds two cards, so the ids "caption" and "icon" occur twice inside a single instance and
// only the inner scope keeps them apart.
TEST_F(TemplateInstanceTest, InstancesInsideAnInstanceAreScopedInTurn) {
  ObjRef row = named(*world, "Row");
  ObjRef left = child(row, "Left"), right = child(row, "Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(world->componentOf<Label>(child(left, "caption"))->text, "L");
  // The row template's own "set" applies to one card only: right gets 9, and left keeps the card's
  // 1.
  EXPECT_EQ(probe(right)->count, 9);
  EXPECT_EQ(probe(left)->count, 1);
  // "#left:caption" goes through the id left, in the row's scope, and then to caption in that
  // card's scope.
  EXPECT_EQ(probe(row)->caption.get(), world->componentOf<Label>(child(left, "caption")));
  EXPECT_EQ(probe(row)->peer.get(), probe(right));
  EXPECT_EQ(probe(left)->buddy, child(left, "icon"));
  EXPECT_EQ(probe(right)->buddy, child(right, "icon"));
}

// The watcher is a plain scene object outside every instance, so it has to name the instance first
// and then the id within it.
TEST_F(TemplateInstanceTest, ScopedIdsReachIntoAnInstanceFromOutside) {
  LoaderProbe* w = probe(named(*world, "watcher"));
  EXPECT_EQ(w->buddy, child(named(*world, "First"), "icon"));
  EXPECT_EQ(w->caption.get(), world->componentOf<Label>(child(named(*world, "Second"), "caption")));
  // "#r1:right/LoaderProbe" goes from the scene to the row, then to its right card, and picks the
  // probe on that card's root.
  EXPECT_EQ(w->peer.get(), probe(child(named(*world, "Row"), "Right")));
}

// A plain object without a name is called by its id; an instance should be too.
TEST_F(LoaderTest, InstanceWithoutANameIsCalledByItsId) {
  // Alpha is an instance and beta a plain object, both with an id and no name, so beta shows the
  // behaviour alpha has to match.
  SceneLoadResult r = load(R"({"templates": {"t": {"children": [{"id": "inner"}]}},
                                "objects": [{"use": "t", "id": "alpha"}, {"id": "beta"}]})");
  ASSERT_NE(r.world, nullptr) << r.error;
  EXPECT_TRUE(named(*r.world, "beta"));
  EXPECT_TRUE(named(*r.world, "alpha"));
}

}  // namespace
}  // namespace pz::test
