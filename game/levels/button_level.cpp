/*
 * Turns rows of data into level classes that share one implementation. registerTable stores the
 * rows and registers a class with its button handlers for each; a tapped button's handler calls
 * press(), which finds the row by class name and answers right or wrong.
 */
#include "game/levels/button_level.h"

#include <algorithm>
#include <cassert>
#include <list>
#include <map>

#include "engine/core/world.h"

namespace pz {

namespace {
// A function-local static is built on first use, so tables registered during static initialization
// find it ready in whatever order files initialize.
std::map<std::string, const ButtonLevelRow*>& rowsByName() {
  static std::map<std::string, const ButtonLevelRow*> rows;
  return rows;
}
}  // namespace

const ButtonLevelRow& ButtonLevel::buttonRow() const {
  if (!button_row_) button_row_ = rowsByName()[classInfo().name];
  assert(button_row_ && "a button level without a row");
  return *button_row_;
}

void ButtonLevel::press(int i) {
  const ButtonLevelRow& r = buttonRow();
  if (i == r.right) {
    r.rootFirst ? rightRoot() : right();
    return;
  }
  if (std::find(r.shakeOnWrong.begin(), r.shakeOnWrong.end(), i) != r.shakeOnWrong.end()) {
    // Every press adds one more shake to the main camera.
    for (Component* c : world().allComponents())
      if (c->classInfo().name == "Camera") {
        // Only the first Camera found gets the shake.
        world().addComponent(c->gameObject(), "CameraShake");
        break;
      }
  }
  wrong();
}

bool ButtonLevel::registerTable(std::vector<ButtonLevelRow> table) {
  static std::list<std::vector<ButtonLevelRow>> tables;  // rows must not move once registered
  const std::vector<ButtonLevelRow>& rows = tables.emplace_back(std::move(table));
  for (const ButtonLevelRow& r : rows) {
    // The map and the lambda below both keep the row's address.
    rowsByName()[r.name] = &r;
    Level::registerLevel<ButtonLevel>(r.name, [&r](ClassBuilder<ButtonLevel>& b) {
      // With buttons = 3 this adds b1, b2 and b3, each holding its own copy of i.
      for (int i = 1; i <= r.buttons; ++i)
        b.info().handlers.push_back({"b" + std::to_string(i),
                                     [i](Component& c) { static_cast<ButtonLevel&>(c).press(i); }});
    });
  }
  return true;
}

}  // namespace pz
