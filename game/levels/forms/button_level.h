#pragma once
// Levels answered by tapping one of several buttons: one implementation, and a table
// per stage saying how many buttons there are, which one is right, and how it answers.
#include <string>
#include <vector>

#include "game/levels/forms/form.h"

namespace pz {

struct ButtonLevelRow {
  std::string name;                 // the level class, e.g. l1
  int buttons = 3;                  // handlers b1 .. b<buttons>
  int right = 1;                    // the right one
  bool rootFirst = true;            // the right answer hides the level root first
  std::vector<int> shakeOnWrong;    // wrong buttons that also shake the camera
  std::vector<std::string> show{};  // objects the right answer shows
};

class ButtonLevel : public Level {
  PZ_COMPONENT(ButtonLevel)
 public:
  // Answers for button i (1-based).
  void press(int i);
  const ButtonLevelRow& buttonRow() const { return classRow<ButtonLevelRow>(); }

  template <class C>
  static void reflect(ClassBuilder<C>&) {}
  // Handlers b1 .. b<buttons>.
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const ButtonLevelRow& r) {
    for (int i = 1; i <= r.buttons; ++i)
      b.info().handlers.push_back(
          {"b" + std::to_string(i), [i](Component& c) { static_cast<C&>(c).press(i); }});
    arrayFields(b, FieldType::Object, r.show, &ButtonLevel::shown_);
  }

 private:
  std::array<ObjRef, 2> shown_{};
};

}  // namespace pz
