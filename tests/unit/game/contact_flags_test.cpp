// The shared flag holders of multi-piece levels: their classes and flags, the start values
// every scene start restores, and when all of a holder's flags count as set.
#include "game/core/contact_flags.h"

#include <string>
#include <vector>

#include "tests/unit/game/game_fixture.h"

namespace pz::test {
namespace {

// Every holder on its own object, each flag given `value` in the scene file.
std::string holderScene(int value) {
  std::string objects;
  for (const FlagHolderRow& h : flagHolderTable()) {
    std::string comp = R"({"class": ")" + h.name + '"';
    for (const std::string& f : h.flags) comp += ", \"" + f + "\": " + std::to_string(value);
    comp += "}";
    if (!objects.empty()) objects += ",\n";
    objects += R"({"name": ")" + h.name + R"(", "components": [)" + comp + "]}";
  }
  return R"({"scene": "flags", "objects": [)" + objects + "]}";
}

class FlagHolderTest : public GameTest {
 protected:
  Component& holder(const std::string& cls) { return *the(cls); }

  void expectStartValues() {
    for (const FlagHolderRow& h : flagHolderTable())
      for (size_t i = 0; i < h.flags.size(); ++i)
        EXPECT_EQ(intField(holder(h.name), h.flags[i]), h.startValues[i])
            << h.name << "." << h.flags[i];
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
  for (const FlagHolderRow& h : flagHolderTable())
    for (const std::string& f : h.flags) intField(holder(h.name), f) = 1;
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
