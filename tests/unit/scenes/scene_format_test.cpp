// The scene formatter changes how a file reads, never what it builds: every shipped scene
// loads into the same world before and after, a second pass changes nothing, and only
// values that restate a default go.
#include "engine/runtime/scene_format.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/parts/register.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "tests/paths/test_paths.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

// The field info hands out an untyped address and the declared type picks the cast, so each case
// must name the C++ type that the member really has. A wrong pairing would read foreign memory and
// not fail to compile. A new field type needs its own case here, or its values drop out of the
// comparison as empty text.
std::string fieldText(Component& c, const FieldInfo& f) {
  void* p = f.address(c);
  std::ostringstream s;
  switch (f.type) {
    case FieldType::Int: s << *static_cast<int*>(p); break;
    // Hexfloat writes the exact binary value. The default six digits would print 1 and 1.0000001
    // alike and hide a value that the formatter had changed.
    case FieldType::Float: s << std::hexfloat << *static_cast<float*>(p); break;
    case FieldType::Bool: s << *static_cast<bool*>(p); break;
    // The quotes keep an empty text and trailing spaces visible in the printed difference.
    case FieldType::String: s << '"' << *static_cast<std::string*>(p) << '"'; break;
    case FieldType::Vec3: {
      Vec3 v = *static_cast<Vec3*>(p);
      s << std::hexfloat << v.x << ',' << v.y << ',' << v.z;
      break;
    }
    case FieldType::Data: s << static_cast<nlohmann::json*>(p)->dump(); break;
    case FieldType::Object: {
      // A reference is written as its slot and generation, not as the name of what it points to.
      // Two dumps therefore match only if both loads handed out the same slots.
      SlotId id = static_cast<ObjRef*>(p)->id();
      s << "obj " << id.index << '/' << id.generation;
      break;
    }
    case FieldType::Component: {
      SlotId id = static_cast<CRef<Component>*>(p)->id();
      s << "comp " << id.index << '/' << id.generation;
      break;
    }
  }
  return s.str();
}

// Everything a scene file decides: each object's place in the tree and its values, each
// component's every reflected field.
std::string dump(World& w) {
  // Nothing is sorted here: objects and components come in the order the world lists them, so a
  // change of order shows up as a difference just as a changed value does.
  std::ostringstream s;
  // This covers the position, scale and rotation written below. fieldText has a stream of its own
  // and sets the format again for itself.
  s << std::hexfloat;
  for (ObjRef r : w.allObjects()) {
    Object& o = *w.get(r);
    s << r.id().index << ' ' << o.name << " tag=" << o.tag << " parent=" << o.parent().id().index
      << " active=" << o.activeSelf() << " pos=" << o.position.x << ',' << o.position.y << ',' << o.position.z
      << " scale=" << o.scale.x << ',' << o.scale.y << ',' << o.scale.z << " rot=" << o.rotation
      << " layer=" << o.layer << '\n';
    for (Component* c : w.componentsOf(r)) {
      s << "  " << c->classInfo().name << '\n';
      for (const FieldInfo& f : c->classInfo().fields) s << "    " << f.name << '=' << fieldText(*c, f) << '\n';
    }
  }
  return s.str();
}

// Works on two private copies of the shipped scenes. Only "after" goes through the formatter,
// "before" stays as the reference, and the sources are never written to.
class ScenesFormatted : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene files name their components by class, so the classes are registered before a file is
    // loaded or formatted.
    registerEngineParts();
    registerPhysicsParts();
    dir_ = fs::temp_directory_path() / ("pz-scene-format-" + std::to_string(::getpid()));
    // The folder name holds only the process id, so a folder left by a killed run can come up
    // again. Clearing it first keeps old scenes out of the count, and removing a missing folder is
    // no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(test::sourceDir() + "/assets/scenes", dir_ / "before", fs::copy_options::recursive);
    fs::copy(dir_ / "before", dir_ / "after", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Loads one scene from the "before" or "after" copy and returns its dump, or "" when no world
  // was built. The reason goes out through error, which a caller has to check as well.
  std::string load(const std::string& folder, const std::string& name, std::string& error) {
    SceneLoadOptions opts;
    opts.sceneDir = (dir_ / folder).string();
    SceneLoadResult r = loadScene(name, {}, opts);
    error = r.error;
    return r.world ? dump(*r.world) : "";
  }
  fs::path dir_;
};

TEST_F(ScenesFormatted, EveryShippedSceneBuildsTheSameWorldAndASecondPassChangesNothing) {
  // Takes what the formatter prints, so that it stays out of the test's own output. A file from
  // tmpfile is deleted when it is closed.
  std::FILE* sink = std::tmpfile();
  // Comparing worlds means nothing if the pass over "after" failed, so a result other than 0 ends
  // the test here.
  ASSERT_EQ(formatSceneFiles({(dir_ / "after").string()}, false, sink), 0);
  EXPECT_EQ(formatSceneFiles({(dir_ / "after").string()}, true, sink), 0) << "formatting is idempotent";
  std::fclose(sink);
  int scenes = 0;
  // The directory iterator does not go into subfolders, so demo is listed by name. The same string
  // is the prefix of the scene name: "demo/" and the stem "x" give "demo/x", which the loader
  // resolves under sceneDir.
  for (const std::string folder : {"", "demo/"})
  for (const auto& e : fs::directory_iterator(dir_ / "before" / folder)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    const std::string name = folder + e.path().stem().string();
    SCOPED_TRACE(name);
    std::string errBefore, errAfter;
    const std::string before = load("before", name, errBefore);
    const std::string after = load("after", name, errAfter);
    // Two failed loads would both dump as "" and compare equal, so both errors must be empty
    // before the dumps are compared.
    ASSERT_EQ(errBefore, "");
    ASSERT_EQ(errAfter, "");
    EXPECT_EQ(before, after);
    ++scenes;
  }
  // One menu, four stages and six demos make 11. The floor stops the test from passing when the
  // loop found no files; further scenes need no change here, but removing one does.
  EXPECT_GE(scenes, 11) << "the menu, four stages and six demos";
}

// One row of the table below: the label shown on failure, the scene text to format, and a scene
// text whose formatted form is the expected result.
struct Case {
  const char* what;
  const char* in;
  const char* out;
};

TEST(SceneFormat, LeavesOutDefaultsOnlyWhereTheyMeanNothing) {
  // There is no fixture here, so the test registers the parts itself. Other tests in this program
  // do the same, so registering has to bear being repeated.
  registerEngineParts();
  const Case cases[] = {
      {"a component's defaults go, its own values stay",
       R"({"objects": [{"name": "A", "components": [{"class": "Image", "picture": "x", "raycast": false, "size": [1, 1]}]}]})",
       R"({"objects": [{"name": "A", "components": [{"class": "Image", "picture": "x"}]}]})"},
      {"an object's defaults go",
       R"({"objects": [{"name": "A", "pos": [0, 0], "scale": 1, "rot": 0, "layer": 0, "active": true, "children": []}]})",
       R"({"objects": [{"name": "A"}]})"},
      {"a template instance's keys override its template, so they stay",
       R"({"objects": [{"use": "t", "id": "a", "pos": [0, 0], "active": true}]})",
       R"({"objects": [{"use": "t", "id": "a", "pos": [0, 0], "active": true}]})"},
      {"a text an instance may fill in is never a default",
       R"({"objects": [{"name": "A", "components": [{"class": "Label", "text": "{N}"}]}]})",
       R"({"objects": [{"name": "A", "components": [{"class": "Label", "text": "{N}"}]}]})"},
      {"a number close to a default is not the default",
       R"({"objects": [{"name": "A", "scale": [1, 1.0000001], "components": [{"class": "Label", "fontSize": 0.4000001}]}]})",
       R"({"objects": [{"name": "A", "scale": [1, 1.0000001], "components": [{"class": "Label", "fontSize": 0.4000001}]}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneFormatResult got = formatScene(c.in, "t.json");
    // The expected text is formatted too, so a row can be written on one line and the comparison
    // leaves layout aside. Layout is spelled out in the next test.
    SceneFormatResult want = formatScene(c.out, "t.json");
    ASSERT_EQ(got.error, "");
    ASSERT_EQ(want.error, "");
    EXPECT_EQ(got.text, want.text);
  }
}

TEST(SceneFormat, ShortListsKeepToOneLineAndLongOnesOpenUp) {
  registerEngineParts();
  // A text of 120 characters makes the component too long for one line, and the lists around it
  // open up with it, while the two numbers of pos still fit on theirs.
  std::string longText(120, 'x');
  SceneFormatResult r = formatScene(
      R"({"objects": [{"name": "A", "pos": [1, 2], "components": [{"class": "Label", "text": ")" + longText + R"("}]}]})",
      "t.json");
  ASSERT_EQ(r.error, "");
  // The whole text is compared, so the two-space indent, the order of the keys and the final line
  // break are all fixed here. A deliberate change of layout has to change this text as well.
  EXPECT_EQ(r.text,
            "{\n"
            "  \"objects\": [\n"
            "    {\n"
            "      \"name\": \"A\",\n"
            "      \"pos\": [1, 2],\n"
            "      \"components\": [\n"
            "        {\n"
            "          \"class\": \"Label\",\n"
            "          \"text\": \"" + longText + "\"\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

TEST(SceneFormat, AFileItCannotReadSaysWhereAndChangesNothing) {
  registerEngineParts();
  // The message leads with the name passed in and the path to the value: first object, first
  // component, key class. find lets other words stand around it.
  EXPECT_NE(formatScene(R"({"objects": [{"components": [{"class": "NoSuchPart"}]}]})", "t.json").error.find(
                "t.json: /objects/0/components/0/class: unknown class NoSuchPart"),
            std::string::npos);
  // The class is known here but the key is not, so the message has to name both.
  EXPECT_NE(formatScene(R"({"objects": [{"components": [{"class": "Image", "colour": "#fff"}]}]})", "t.json")
                .error.find("Image has no field colour"),
            std::string::npos);
  // The text breaks off inside the list. Only the presence of an error is checked, not its
  // wording.
  EXPECT_NE(formatScene("{\"objects\": [", "t.json").error, "");
}

}  // namespace
}  // namespace pz
