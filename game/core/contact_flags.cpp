/*
 * Stores up to four integer flags per holder, under field names and start values taken from the
 * table. Each table row becomes a class of its own name over the same C++ type, so row() decides
 * how many slots of the array are in use. The start values are set on creation and again by reset
 * when start runs.
 */
#include "game/core/contact_flags.h"

#include <cassert>

namespace pz {

const std::vector<FlagHolderRow>& flagHolderTable() {
  static const std::vector<FlagHolderRow> rows = {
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

const FlagHolderRow& FlagHolder::row() const { return classRow<FlagHolderRow>(); }

std::string FlagHolder::check(const FlagHolder* h, const std::string& want) {
  if (!h) return "has no sc, the flag holder " + want;
  // The class name is compared because all holders share one C++ type, so a cast could not tell
  // them apart.
  if (h->classInfo().name != want)
    return "sc must be the flag holder " + want + ", not " + h->classInfo().name;
  return "";
}

void FlagHolder::start() { reset(); }

void FlagHolder::reset() {
  const FlagHolderRow& r = row();
  // Clears the slots beyond the row's start values too.
  flags.fill(0);
  for (size_t i = 0; i < r.startValues.size(); ++i) flags[i] = r.startValues[i];
}

bool FlagHolder::allSet() const {
  // Only the named slots count: CheckUpdate5 uses two, and its other two stay 0 and would
  // otherwise block it.
  size_t n = row().flags.size();
  for (size_t i = 0; i < n; ++i)
    if (flags[i] <= 0) return false;
  return true;
}

namespace {
const bool registered = [] {
  for (const FlagHolderRow& r : flagHolderTable()) {
    ClassBuilder<FlagHolder> b(r.name, [start = r.startValues] {
      auto h = std::make_unique<FlagHolder>();
      for (size_t i = 0; i < start.size(); ++i) h->flags[i] = start[i];
      return std::unique_ptr<Component>(std::move(h));
    });
    b.row(r).base<Component>().alias("FlagHolder");
    // The index is captured by value because the accessor outlives this loop.
    for (size_t i = 0; i < r.flags.size(); ++i)
      b.fieldAt(r.flags[i], FieldType::Int, [i](FlagHolder& h) { return &h.flags[i]; });
    b.add();
  }
  return true;
}();
}  // namespace

}  // namespace pz
