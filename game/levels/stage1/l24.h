#pragma once
// Level 24: count the triangles in the picture, set the count on the picker (switchNumber5)
// and confirm with OK. The answer is 3: two small ones and the big one they make together.
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l24 : public Level {
  PZ_COMPONENT(l24)
 public:
  static constexpr int kAnswer = 3;

  // Keeps the picker's mirror field on the stored value.
  void update() override;
  // Confirms the number on the picker.
  void OK();

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &l24::sc).handler("OK", &l24::OK);
  }

  CRef<NumberPicker> sc;  // switchNumber5
};

}  // namespace pz
