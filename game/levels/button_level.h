#pragma once
// Levels answered by tapping one of several buttons: one implementation, and a table
// per stage saying how many buttons there are, which one is right, and how it answers.
#include <string>
#include <vector>

#include "game/core/level.h"

namespace pz {

struct ButtonLevelRow {
  std::string name;               // the level class, e.g. l1
  int buttons = 3;                // handlers b1 .. b<buttons>
  int right = 1;                  // the right one
  bool rootFirst = true;          // the right answer hides the level root first
  std::vector<int> shakeOnWrong;  // wrong buttons that also shake the camera
};

class ButtonLevel : public Level {
  PZ_COMPONENT(ButtonLevel)
 public:
  // Answers for button i (1-based).
  void press(int i);
  const ButtonLevelRow& buttonRow() const;

  // Registers every row of a table as a level class; the rows are kept for good.
  // Returns true, so a table file can say `const bool registered = registerTable({...});`.
  static bool registerTable(std::vector<ButtonLevelRow> rows);
  template <class C>
  static void reflect(ClassBuilder<C>&) {}

 private:
  mutable const ButtonLevelRow* button_row_ = nullptr;
};

}  // namespace pz
