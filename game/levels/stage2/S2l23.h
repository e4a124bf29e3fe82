#pragma once
// S2l23 and the other number-picker levels of stage 2's second half (S2l26, S2l28, S2l33,
// S2l38, S2l39, and S2l40 with an ending of its own): set the picker, then OK. The stored
// number is the answer, so a number left from an earlier visit counts as it stands, and a
// picker never touched answers 0.
#include <string>
#include <vector>

#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

struct PickerAnswerRow {
  std::string name;    // S2l23 ..
  std::string picker;  // the picker class sc must be: switchNumber15 ..
  int answer;
};

const std::vector<PickerAnswerRow>& pickerAnswerTable();

class PickerAnswerLevel : public Level {
  PZ_COMPONENT(PickerAnswerLevel)
 public:
  // Keeps the picker's field on the stored number, as the picker itself does.
  void update() override;
  // Confirms the picker's number.
  void OK();
  const PickerAnswerRow& answerRow() const;
  // "" when sc is the picker this level's row names, else what is wrong.
  static std::string checkPicker(PickerAnswerLevel& l);
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &PickerAnswerLevel::sc).handler("OK", &PickerAnswerLevel::OK);
  }

  CRef<NumberPicker> sc;

 protected:
  // The number was right.
  virtual void onRight() { right(); }

 private:
  mutable const PickerAnswerRow* answer_row_ = nullptr;
};

}  // namespace pz
