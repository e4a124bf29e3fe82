/*
 * Builds the level table once, on first use, and answers lookups with references and pointers into
 * that one vector. A first pass gives each row its name and numbers over LevelRow's defaults; the
 * lines after it patch the levels that differ. A row's position is its global number minus one,
 * which both the patching and levelByNumber rely on. The finished vector is const, so pointers to
 * its rows stay valid.
 */
#include "game/core/level_table.h"

#include <map>

#include "game/core/keys.h"

namespace pz {

std::string LevelRow::rootField() const {
  // Three stage-2 levels are named by their global number.
  int n = (stage == 2 && (k == 25 || k == 29 || k == 30)) ? global : k;
  // Stage 2's level 25, global number 65, gives r65, while its level 26 gives r26.
  return "r" + std::to_string(n);
}

// Repeats the exception of rootField so that both names carry the same number: r65 goes with r065.
// The 0 is a fixed prefix, not padding, so level 12 gives r012.
std::string LevelRow::panelField() const {
  int n = (stage == 2 && (k == 25 || k == 29 || k == 30)) ? global : k;
  return "r0" + std::to_string(n);
}

namespace {

std::vector<LevelRow> build() {
  std::vector<LevelRow> rows;
  for (int stage = 1; stage <= 2; ++stage)
    for (int k = 1; k <= kLevelsPerStage; ++k) {
      LevelRow r;
      r.name = (stage == 1 ? "l" : "S2l") + std::to_string(k);
      r.stage = stage;
      r.k = k;
      r.global = globalLevel(stage, k);
      rows.push_back(r);
    }
  // Global numbers start at 1 and indexes at 0. Call this after the loop has filled the rows; a
  // reference it returns would dangle if a row were pushed later.
  auto at = [&](int stage, int k) -> LevelRow& { return rows[size_t(globalLevel(stage, k) - 1)]; };

  // Stage 1.
  {
    LevelRow& r = at(1, 1);
    r.hint = HintRule::FreeUnlessNegative;
    r.hintCost = 0;
    r.hintPanel = "T1";
    r.newcomerPanel = true;
    r.wrong = WrongMark::Once;
    r.finishHidesRoot = false;  // the right answer already hid it
  }
  at(1, 2).finishHidesRoot = false;
  at(1, 18).finishHidesRoot = false;
  at(1, 7).wrong = WrongMark::Own;
  for (int k : {15, 22, 39}) {
    at(1, k).skip = SkipRule::NumberOnly;
    at(1, k).completion = Completion::MarkFirst;
  }
  // Adds to what the loop above set for level 22; fields not named here keep their values.
  at(1, 22).finishHidesRoot = false;
  at(1, 29).wrong = WrongMark::Own;
  at(1, 35).skip = SkipRule::FinishFlag;
  at(1, 35).completion = Completion::Own;
  at(1, 35).lights = 0;
  at(1, 40).completion = Completion::DelayedMark;

  // Stage 2.
  {
    LevelRow& r = at(2, 1);
    r.hintPanel = "T1";
    r.newcomerPanel = true;
    r.wrong = WrongMark::Once;
    r.wrongDelay = 0.5;
    r.finishHidesRoot = false;
  }
  at(2, 2).wrongDelay = 0.5;
  at(2, 2).finishHidesRoot = false;
  for (int k : {3, 4, 6, 8, 10}) at(2, k).wrongDelay = 0.5;
  at(2, 7).wrongDelay = 0.5;
  at(2, 7).wrong = WrongMark::Own;
  at(2, 9).wrongDelay = 0.1;
  for (int k = 11; k <= 15; ++k) at(2, k).wrongDelay = 0.4;
  at(2, 15).delay = 0.1;
  at(2, 15).lights = 0;
  {
    LevelRow& r = at(2, 17);
    r.completion = Completion::DelayedMark;
    r.lights = 0;
    r.finishStopsAll = true;
  }
  at(2, 22).skip = SkipRule::NumberOnly;
  at(2, 22).completion = Completion::MarkFirst;
  at(2, 22).finishHidesRoot = false;
  at(2, 27).completion = Completion::Own;
  at(2, 29).completion = Completion::DelayedMark;
  // For a delayed mark this is the first wait: V shows after 2 s and the level finishes 1 s later.
  at(2, 29).delay = 2;
  {
    LevelRow& r = at(2, 36);
    r.completion = Completion::DelayedMark;
    r.lights = 2;
    r.finishStopsAll = true;
  }
  at(2, 37).completion = Completion::Own;
  for (int k : {38, 39, 40}) {
    at(2, k).hint = HintRule::None;
    at(2, k).skip = SkipRule::None;
  }
  at(2, 39).wrongDelay = 0.5;
  at(2, 40).wrongDelay = 0.5;
  at(2, 40).completion = Completion::Own;
  return rows;
}

}  // namespace

const std::vector<LevelRow>& levelTable() {
  // Built by the first call, so the table is ready even when another file's global asks for it
  // during start-up.
  static const std::vector<LevelRow> rows = build();
  return rows;
}

const LevelRow* findLevel(const std::string& name) {
  // The index is made once and points into levelTable's vector, so that vector must never be
  // rebuilt or resized.
  static const std::map<std::string, const LevelRow*> byName = [] {
    std::map<std::string, const LevelRow*> m;
    for (const LevelRow& r : levelTable()) m[r.name] = &r;
    return m;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

const LevelRow* levelByNumber(int global) {
  // The range is checked before the subtraction: 0 would otherwise turn into a huge unsigned
  // index.
  if (global < 1 || global > int(levelTable().size())) return nullptr;
  return &levelTable()[size_t(global - 1)];
}

}  // namespace pz
