#pragma once
// A level form is one class for many levels; each level is a row of the form's table. The row
// travels on the class it registers, so the level reads it back without a name lookup.
#include <array>
#include <list>
#include <string>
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

// Registers level classes no form covers, each under its own class name.
template <class... C>
bool registerClasses() {
  (Level::registerLevel<C>(C::className()), ...);
  return true;
}

// Registers `names` as fields of one type kept in the array member `arr` from `first` on: the
// fields a row names. Returns the next free element.
template <class C, class T, size_t N, class Owner>
size_t arrayFields(ClassBuilder<C>& b, FieldType type, const std::vector<std::string>& names,
                   std::array<T, N> Owner::*arr, size_t first = 0) {
  for (size_t i = 0; i < names.size(); ++i)
    b.fieldAt(names[i], type, [arr, k = first + i](C& c) { return &(c.*arr)[k]; });
  return first + names.size();
}

// The objects a row names to show and to hide at the level's moment: wired by those names,
// kept in `arr` shown ones first. Returns the next free element.
template <class C, size_t N, class Owner>
size_t switchFields(ClassBuilder<C>& b, const std::vector<std::string>& show,
                    const std::vector<std::string>& hide, std::array<ObjRef, N> Owner::*arr) {
  return arrayFields(b, FieldType::Object, hide, arr, arrayFields(b, FieldType::Object, show, arr));
}

// Shows the first `shown` objects and hides the `hidden` ones after them.
template <size_t N>
void switchObjects(const std::array<ObjRef, N>& objects, size_t shown, size_t hidden) {
  for (size_t i = 0; i < shown + hidden; ++i) objects[i].setActive(i < shown);
}

}  // namespace pz
