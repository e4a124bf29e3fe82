#pragma once
// The constants of every level in one table: costs, delays and which form its wrong
// mark and completion take. A level class holds only what the table cannot say.
#include <string>
#include <vector>

namespace pz {

enum class HintRule {
  Usual,               // costs hintCost once, then free
  FreeUnlessNegative,  // free; refused only while the balance is below 0
  None,                // the level has no hint
};

enum class SkipRule {
  Usual,       // costs 30: hides root and number, shows V, completes
  NumberOnly,  // as usual, but only the number is hidden
  FinishFlag,  // costs 30 and only raises the level's own finish flag
  None,        // the level has no skip
};

enum class WrongMark {
  Repeating,  // hides X every `wrongDelay` seconds until the script stops
  Once,       // hides X once after `wrongDelay`
  Own,        // repeating, with steps of the level's own
};

enum class Completion {
  Usual,        // wait `delay`, then finish
  MarkFirst,    // hide Number, show V, wait 2 s, finish; a second routine hides the root 1 s later
  DelayedMark,  // wait `delay`, show V, wait 1 s, finish
  Own,          // the level writes its completion itself
};

struct LevelRow {
  std::string name;  // class name: l12, S2l7
  int stage = 1;
  int k = 1;         // number within the stage
  int global = 1;    // N: hint key, hint flag and IQ threshold
  HintRule hint = HintRule::Usual;
  int hintCost = 10;
  std::string hintPanel = "prompt";  // the hint panel's field name (T1 in the first levels)
  bool newcomerPanel = false;        // has T2 and BT2
  SkipRule skip = SkipRule::Usual;
  int skipCost = 30;
  WrongMark wrong = WrongMark::Repeating;
  double wrongDelay = 1;
  Completion completion = Completion::Usual;
  double delay = 1;            // completion delay (Usual) or first wait (DelayedMark)
  bool finishHidesRoot = true;
  int lights = 1;              // copies of the celebration effect
  bool finishStopsAll = false; // ends every routine of the level after finishing

  std::string rootField() const;   // r12, r65
  std::string panelField() const;  // r012, r065
  std::string hintFlagField() const { return "Prom" + std::to_string(global); }
};

// All 80 levels, stage 1 then stage 2.
const std::vector<LevelRow>& levelTable();
// The row of a level class; null when the name is not a level.
const LevelRow* findLevel(const std::string& name);
// The row of a global level number (1 .. 80); null when out of range.
const LevelRow* levelByNumber(int global);

}  // namespace pz
