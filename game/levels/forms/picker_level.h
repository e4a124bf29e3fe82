#pragma once
// Levels answered on a number picker: set it, then OK. The stored number is the answer, so a
// number left from an earlier visit counts as it stands, and a picker never touched answers 0.
#include <string>

#include "game/components/number_picker.h"
#include "game/levels/forms/form.h"

namespace pz {

struct PickerLevelRow {
  std::string name;    // the level class: l12, S2l23
  std::string picker;  // the picker class sc must be: switchNumber, switchNumber15
  int answer;
};

class PickerLevel : public Level {
  PZ_COMPONENT(PickerLevel)
 public:
  // Keeps the picker's mirror on the stored number, as the picker itself does.
  void update() override;
  // Confirms the picker's number: the answer completes the level, anything else is wrong.
  void OK();
  const PickerLevelRow& pickerRow() const { return classRow<PickerLevelRow>(); }
  // "" when sc is the picker this level's row names, else what is wrong.
  static std::string checkWiring(PickerLevel& l);

  CRef<NumberPicker> sc;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &PickerLevel::sc).handler("OK", &PickerLevel::OK);
  }
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const PickerLevelRow&) {
    b.check(&C::checkWiring);
  }

 protected:
  // The number was right.
  virtual void onRight() { right(); }
};

}  // namespace pz
