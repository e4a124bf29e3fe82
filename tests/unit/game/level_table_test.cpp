// The table of level constants, row by row, against the levels' agreed rules: names and
// numbers of all 80, their field names, and every level that departs from the usual values.
#include "game/core/level_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/keys.h"

namespace pz {
namespace {

// Every column of a row; the usual values unless a level says otherwise.
struct Rule {
  HintRule hint = HintRule::Usual;
  int hintCost = 10;
  std::string hintPanel = "prompt";
  bool newcomerPanel = false;
  SkipRule skip = SkipRule::Usual;
  int skipCost = 30;
  WrongMark wrong = WrongMark::Repeating;
  double wrongDelay = 1;
  Completion completion = Completion::Usual;
  double delay = 1;
  bool finishHidesRoot = true;
  int lights = 1;
  bool finishStopsAll = false;
};

Rule with(void (*edit)(Rule&)) {
  Rule r;
  edit(r);
  return r;
}

Rule wrongEvery(double d) {
  Rule r;
  r.wrongDelay = d;
  return r;
}

// The levels that differ from the usual values, by global number.
const std::map<int, Rule>& specialRows() {
  static const std::map<int, Rule> rows = [] {
    std::map<int, Rule> m;
    m[1] = with([](Rule& r) {
      r.hint = HintRule::FreeUnlessNegative;
      r.hintCost = 0;
      r.hintPanel = "T1";
      r.newcomerPanel = true;
      r.wrong = WrongMark::Once;
      r.finishHidesRoot = false;
    });
    m[2] = with([](Rule& r) { r.finishHidesRoot = false; });
    m[18] = m[2];
    m[7] = with([](Rule& r) { r.wrong = WrongMark::Own; });
    m[29] = m[7];
    m[15] = with([](Rule& r) {
      r.skip = SkipRule::NumberOnly;
      r.completion = Completion::MarkFirst;
    });
    m[39] = m[15];
    m[22] = with([](Rule& r) {
      r.skip = SkipRule::NumberOnly;
      r.completion = Completion::MarkFirst;
      r.finishHidesRoot = false;
    });
    m[35] = with([](Rule& r) {
      r.skip = SkipRule::FinishFlag;
      r.completion = Completion::Own;
      r.lights = 0;
    });
    m[40] = with([](Rule& r) { r.completion = Completion::DelayedMark; });

    m[41] = with([](Rule& r) {
      r.hintPanel = "T1";
      r.newcomerPanel = true;
      r.wrong = WrongMark::Once;
      r.wrongDelay = 0.5;
      r.finishHidesRoot = false;
    });
    m[42] = with([](Rule& r) {
      r.wrongDelay = 0.5;
      r.finishHidesRoot = false;
    });
    for (int n : {43, 44, 46, 48, 50}) m[n] = wrongEvery(0.5);
    m[47] = with([](Rule& r) {
      r.wrong = WrongMark::Own;
      r.wrongDelay = 0.5;
    });
    m[49] = wrongEvery(0.1);
    for (int n = 51; n <= 54; ++n) m[n] = wrongEvery(0.4);
    m[55] = with([](Rule& r) {
      r.wrongDelay = 0.4;
      r.delay = 0.1;
      r.lights = 0;
    });
    m[57] = with([](Rule& r) {
      r.completion = Completion::DelayedMark;
      r.lights = 0;
      r.finishStopsAll = true;
    });
    m[62] = m[22];
    m[67] = with([](Rule& r) { r.completion = Completion::Own; });
    m[77] = m[67];
    m[69] = with([](Rule& r) {
      r.completion = Completion::DelayedMark;
      r.delay = 2;
    });
    m[76] = with([](Rule& r) {
      r.completion = Completion::DelayedMark;
      r.lights = 2;
      r.finishStopsAll = true;
    });
    m[78] = with([](Rule& r) {
      r.hint = HintRule::None;
      r.skip = SkipRule::None;
    });
    m[79] = with([](Rule& r) {
      r.hint = HintRule::None;
      r.skip = SkipRule::None;
      r.wrongDelay = 0.5;
    });
    m[80] = with([](Rule& r) {
      r.hint = HintRule::None;
      r.skip = SkipRule::None;
      r.wrongDelay = 0.5;
      r.completion = Completion::Own;
    });
    return m;
  }();
  return rows;
}

Rule expectedRule(int global) {
  auto it = specialRows().find(global);
  return it == specialRows().end() ? Rule{} : it->second;
}

TEST(LevelTable, HoldsEightyLevelsInOrder) {
  ASSERT_EQ(levelTable().size(), 80u);
  for (int n = 1; n <= 80; ++n) {
    const LevelRow& r = levelTable()[size_t(n - 1)];
    SCOPED_TRACE(r.name);
    int stage = n <= 40 ? 1 : 2;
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
    EXPECT_EQ(keys::hint(c.global), "Promp" + std::to_string(c.global));
  }
  // Apart from the three named by their global number, a root is r<k>, its panel r0<k>.
  for (const LevelRow& r : levelTable()) {
    bool byGlobal = r.stage == 2 && (r.k == 25 || r.k == 29 || r.k == 30);
    int n = byGlobal ? r.global : r.k;
    EXPECT_EQ(r.rootField(), "r" + std::to_string(n)) << r.name;
    EXPECT_EQ(r.panelField(), "r0" + std::to_string(n)) << r.name;
    EXPECT_EQ(r.hintFlagField(), "Prom" + std::to_string(r.global)) << r.name;
  }
}

TEST(LevelTable, EveryRowHasItsLevelsConstants) {
  for (const LevelRow& r : levelTable()) {
    SCOPED_TRACE(r.name + " (" + std::to_string(r.global) + ")");
    Rule e = expectedRule(r.global);
    EXPECT_EQ(r.hint, e.hint);
    EXPECT_EQ(r.hintCost, e.hintCost);
    EXPECT_EQ(r.hintPanel, e.hintPanel);
    EXPECT_EQ(r.newcomerPanel, e.newcomerPanel);
    EXPECT_EQ(r.skip, e.skip);
    EXPECT_EQ(r.skipCost, e.skipCost);
    EXPECT_EQ(r.wrong, e.wrong);
    EXPECT_DOUBLE_EQ(r.wrongDelay, e.wrongDelay);
    EXPECT_EQ(r.completion, e.completion);
    EXPECT_DOUBLE_EQ(r.delay, e.delay);
    EXPECT_EQ(r.finishHidesRoot, e.finishHidesRoot);
    EXPECT_EQ(r.lights, e.lights);
    EXPECT_EQ(r.finishStopsAll, e.finishStopsAll);
  }
}

}  // namespace
}  // namespace pz
