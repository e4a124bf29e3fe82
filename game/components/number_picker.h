#pragma once
// Number pickers: a label showing a stored number and buttons: prev and next move it by
// one, prevStep and nextStep by the picker's step. The store is the only truth, so the value
// survives leaving the level and restarting.
// Twenty classes share this one implementation; the table names their key and fields.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/parts/visuals.h"

namespace pz {

struct PickerRow {
  std::string name;         // switchNumber, switchNumber1 .. switchNumber21 (no 8, no 14)
  std::string key;          // Number, Number1 ..
  std::string labelField;   // number, number1 ..
  std::string mirrorField;  // NumberSW, NumberSW1 ..
};

const std::vector<PickerRow>& pickerTable();

class NumberPicker : public Component {
  PZ_COMPONENT(NumberPicker)
 public:
  void start() override;
  void update() override;
  void prev();
  void next();
  void prevStep();
  void nextStep();
  const PickerRow& row() const;

  CRef<Label> label;  // number<n>: the label on the picker's own object
  int value = 0;      // NumberSW<n>: mirror of the stored value, what the level reads
  int step = 1;       // what prevStep and nextStep move the number by

 private:
  void refresh();
  void move(int by);
};

// switchNumber8: a read-only counter display whose numbers the level changes.
class switchNumber8 : public Component {
  PZ_COMPONENT(switchNumber8)
 public:
  void start() override;
  void update() override;
  CRef<Label> Boom_1;
  int Boom1 = 0;  // shown
  int Boom2 = 0;  // kept for the level, not shown
};

}  // namespace pz
