#pragma once
// Shared flags of levels that need several pieces in place at once: each copy of the
// level script sets its own flag here, and the copy that sees the last one completes.
// One implementation for the whole CheckUpdate family; the table names the flags.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pz {

struct FlagHolderRow {
  std::string name;                // CheckUpdate, CheckUpdate1 .. CheckUpdate10
  std::vector<std::string> flags;  // field names, in order
  std::vector<int> startValues;
};

const std::vector<FlagHolderRow>& flagHolderTable();

class FlagHolder : public Component {
  PZ_COMPONENT(FlagHolder)
 public:
  // Every flag back to its start value, whatever it held before.
  void start() override;
  void reset();
  // Whether every flag of this holder is above 0.
  bool allSet() const;
  const FlagHolderRow& row() const;
  // "" when `h` is a holder of class `want`, else what a level's sc field does wrong.
  static std::string check(const FlagHolder* h, const std::string& want);

  std::array<int, 4> flags{};
};

}  // namespace pz
