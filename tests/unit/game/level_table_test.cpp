// The table of level constants: names and numbers of all 80, how they are found, and the
// field names that follow from the numbers.
#include "game/core/level_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/keys.h"

namespace pz {
namespace {

// Position, name and global number must all lead to the same row; comparing addresses means a
// lookup that returned a copy would fail.
TEST(LevelTable, HoldsEightyLevelsInOrder) {
  // Stops the test on a wrong size, because the loop below indexes up to 79 unchecked.
  ASSERT_EQ(levelTable().size(), 80u);
  for (int n = 1; n <= 80; ++n) {
    const LevelRow& r = levelTable()[size_t(n - 1)];
    SCOPED_TRACE(r.name);
    int stage = n <= 40 ? 1 : 2;
    // Numbering restarts in stage 2: n = 41 gives k = 1 and the name "S2l1", while global stays
    // 41.
    int k = n <= 40 ? n : n - 40;
    EXPECT_EQ(r.name, (stage == 1 ? "l" : "S2l") + std::to_string(k));
    EXPECT_EQ(r.stage, stage);
    EXPECT_EQ(r.k, k);
    EXPECT_EQ(r.global, n);
    EXPECT_EQ(findLevel(r.name), &r);
    EXPECT_EQ(levelByNumber(n), &r);
  }
}

TEST(LevelTable, UnknownLevelsHaveNoRow) {
  // Names must match exactly: k just outside 1 to 40, another stage, a capital L or a leading zero
  // finds nothing.
  for (const char* name : {"l0", "l41", "S2l0", "S2l41", "S3l1", "L1", "l01", ""})
    EXPECT_EQ(findLevel(name), nullptr) << name;
  EXPECT_EQ(levelByNumber(0), nullptr);
  EXPECT_EQ(levelByNumber(81), nullptr);
  EXPECT_EQ(levelByNumber(-1), nullptr);
}

TEST(LevelTable, FieldNamesFollowTheLevelNumbers) {
  struct Names {
    int global;
    const char* root;
    const char* panel;
    const char* flag;
  };
  // The panel's zero is a fixed prefix, not padding, so 10 gives "r010". The rows around 65, 69
  // and 70 pin where root names switch between k and the global number.
  for (const Names& c : {Names{1, "r1", "r01", "Prom1"}, Names{9, "r9", "r09", "Prom9"},
                         Names{10, "r10", "r010", "Prom10"}, Names{40, "r40", "r040", "Prom40"},
                         Names{41, "r1", "r01", "Prom41"}, Names{64, "r24", "r024", "Prom64"},
                         Names{65, "r65", "r065", "Prom65"}, Names{66, "r26", "r026", "Prom66"},
                         Names{68, "r28", "r028", "Prom68"}, Names{69, "r69", "r069", "Prom69"},
                         Names{70, "r70", "r070", "Prom70"}, Names{71, "r31", "r031", "Prom71"},
                         Names{80, "r40", "r040", "Prom80"}}) {
    const LevelRow* r = levelByNumber(c.global);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rootField(), c.root) << r->name;
    EXPECT_EQ(r->panelField(), c.panel) << r->name;
    EXPECT_EQ(r->hintFlagField(), c.flag) << r->name;
    // The store key starts with "Promp", the field with "Prom"; mixing them up would miss the
    // saved hint.
    EXPECT_EQ(keys::hint(c.global), "Promp" + std::to_string(c.global));
  }
  // Apart from the three named by their global number, a root is r<k>, its panel r0<k>.
  for (const LevelRow& r : levelTable()) {
    // These k values are globals 65, 69 and 70: k = 25 gives "r65", but k = 26 gives "r26".
    bool byGlobal = r.stage == 2 && (r.k == 25 || r.k == 29 || r.k == 30);
    int n = byGlobal ? r.global : r.k;
    EXPECT_EQ(r.rootField(), "r" + std::to_string(n)) << r.name;
    EXPECT_EQ(r.panelField(), "r0" + std::to_string(n)) << r.name;
    EXPECT_EQ(r.hintFlagField(), "Prom" + std::to_string(r.global)) << r.name;
  }
}

}  // namespace
}  // namespace pz
