// The shared flag holders of multi-piece levels: their classes and flags, the start values
// every scene start restores, and when all of a holder's flags count as set.
#include "game/core/contact_flags.h"

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "tests/unit/game/game_fixture.h"

namespace pz::test {
namespace {

struct Holder {
  std::string cls;
  std::vector<std::string> flags;
  std::vector<int> start;
};

const std::vector<Holder>& holders() {
  static const std::vector<Holder> rows = {
      {"CheckUpdate", {"b1", "b2", "b3"}, {0, 0, 0}},
      {"CheckUpdate1", {"b4", "b5", "b6"}, {0, 0, 0}},
      {"CheckUpdate2", {"b7", "b8", "b9"}, {0, 0, 0}},
      {"CheckUpdate3", {"b10", "b11", "b12"}, {0, 0, 0}},
      {"CheckUpdate4", {"b13", "b14", "b15"}, {0, 0, 0}},
      {"CheckUpdate5", {"b16", "b17"}, {0, 0}},
      {"CheckUpdate6", {"b64", "b65", "b66", "b67"}, {0, 0, 1, 0}},
      {"CheckUpdate7", {"b69"}, {0}},
      {"CheckUpdate8", {"b70", "b71"}, {0, 0}},
      {"CheckUpdate9", {"b74"}, {0}},
      {"CheckUpdate10", {"b75"}, {0}},
  };
  return rows;
}

// Every holder on its own object, each flag given `value` in the scene file.
std::string holderScene(int value) {
  std::string objects;
  for (const Holder& h : holders()) {
    std::string comp = R"({"class": ")" + h.cls + '"';
    for (const std::string& f : h.flags) comp += ", \"" + f + "\": " + std::to_string(value);
    comp += "}";
    if (!objects.empty()) objects += ",\n";
    objects += R"({"name": ")" + h.cls + R"(", "components": [)" + comp + "]}";
  }
  return R"({"scene": "flags", "objects": [)" + objects + "]}";
}

TEST(FlagHolderClasses, EachHasExactlyItsIntegerFlags) {
  for (const Holder& h : holders()) {
    const ClassInfo* info = ClassRegistry::get().find(h.cls);
    ASSERT_NE(info, nullptr) << h.cls;
    std::vector<std::string> ints;
    for (const FieldInfo& f : info->fields)
      if (f.type == FieldType::Int) ints.push_back(f.name);
    EXPECT_EQ(ints, h.flags) << h.cls;
    EXPECT_TRUE(info->handlers.empty()) << h.cls << " has operations of its own";
  }
  EXPECT_EQ(ClassRegistry::get().find("CheckUpdate11"), nullptr);
}

class FlagHolderTest : public GameTest {
 protected:
  Component& holder(const std::string& cls) { return *the(cls); }

  void expectStartValues() {
    for (const Holder& h : holders())
      for (size_t i = 0; i < h.flags.size(); ++i)
        EXPECT_EQ(intField(holder(h.cls), h.flags[i]), h.start[i]) << h.cls << "." << h.flags[i];
  }
};

// Whatever the scene file says, a scene starts with the holders' own start values.
TEST_F(FlagHolderTest, SceneStartSetsTheStartValues) {
  for (int written : {7, 0, -1}) {
    SCOPED_TRACE("written " + std::to_string(written));
    load(holderScene(written));
    expectStartValues();
  }
}

TEST_F(FlagHolderTest, ReloadedSceneStartsUnsolved) {
  load(holderScene(0));
  for (const Holder& h : holders())
    for (const std::string& f : h.flags) intField(holder(h.cls), f) = 1;
  intField(holder("CheckUpdate6"), "b66") = 0;
  frames(3);
  EXPECT_EQ(intField(holder("CheckUpdate"), "b2"), 1);  // flags stay while the scene runs

  load(holderScene(0));
  expectStartValues();
}

TEST_F(FlagHolderTest, AllSetOnlyWhenEveryFlagIsAboveZero) {
  load(holderScene(0));
  auto& three = dynamic_cast<FlagHolder&>(holder("CheckUpdate2"));
  EXPECT_FALSE(three.allSet());
  intField(three, "b7") = 1;
  intField(three, "b9") = 1;
  EXPECT_FALSE(three.allSet());
  intField(three, "b8") = -1;
  EXPECT_FALSE(three.allSet());
  intField(three, "b8") = 1;
  EXPECT_TRUE(three.allSet());

  // The preset third flag of the four-piece level does not count the other three.
  auto& four = dynamic_cast<FlagHolder&>(holder("CheckUpdate6"));
  EXPECT_FALSE(four.allSet());
  for (const char* f : {"b64", "b65", "b67"}) intField(four, f) = 1;
  EXPECT_TRUE(four.allSet());

  auto& one = dynamic_cast<FlagHolder&>(holder("CheckUpdate10"));
  EXPECT_FALSE(one.allSet());
  intField(one, "b75") = 1;
  EXPECT_TRUE(one.allSet());
}

}  // namespace
}  // namespace pz::test
