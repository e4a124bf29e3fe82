#pragma once
// Stage 2's number-picker levels: set the picker, then OK. The picker's stored value is
// the answer, so a number left from an earlier visit counts as it stands.
#include <string>
#include <vector>

#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

struct PickerLevelRow {
  std::string name;    // S2l12 ..
  std::string picker;  // the picker class sc must be: switchNumber9 ..
  int answer;
};

const std::vector<PickerLevelRow>& pickerLevelTable();

class PickerLevel : public Level {
  PZ_COMPONENT(PickerLevel)
 public:
  // Copies the stored number into the picker's field, as the picker itself does.
  void update() override;
  // Confirms the picker's number.
  void OK();
  // This class's row of the table.
  const PickerLevelRow& pickerRow() const;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &PickerLevel::sc).handler("OK", &PickerLevel::OK);
  }

  CRef<NumberPicker> sc;

 private:
  mutable const PickerLevelRow* picker_row_ = nullptr;
};

}  // namespace pz
