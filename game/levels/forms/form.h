#pragma once
// A level form is one class for many levels; each level is a row of the form's table. The row
// travels on the class it registers, so the level reads it back without a name lookup.
#include <list>
#include <vector>

#include "game/core/level.h"

namespace pz {

// Keeps a table for good: the classes registered from it point into its rows.
template <class Row>
const std::vector<Row>& keepRows(std::vector<Row> rows) {
  static std::list<std::vector<Row>> kept;
  return kept.emplace_back(std::move(rows));
}

// Registers every row as a level class of form C. C gives the fields and handlers that
// depend on the row in `template <class B> static void reflectRow(ClassBuilder<B>&, const Row&)`.
// Returns true, so a table file can say `const bool registered = registerRows<Form>({...});`.
template <class C, class Row>
bool registerRows(std::vector<Row> table) {
  for (const Row& r : keepRows(std::move(table)))
    Level::registerLevel<C>(r.name, [&r](ClassBuilder<C>& b) {
      b.row(r);
      C::reflectRow(b, r);
    });
  return true;
}

}  // namespace pz
