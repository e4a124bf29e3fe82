#pragma once
// Level 36: how many cats? Three sit in plain sight and a fourth hides in the box, only
// its tail showing. The player sets the count on the picker (switchNumber7) and presses OK.
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l36 : public Level {
  PZ_COMPONENT(l36)
 public:
  static constexpr int kAnswer = 4;

  // Keeps the picker's mirror on the stored value, as the picker itself does.
  void update() override;
  // Confirms the picker's number: the answer completes the level, anything else is wrong.
  void OK();

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &l36::sc).handler("OK", &l36::OK);
    b.check([](C& c) { return c.checkPicker(); });
  }
  // "" when sc is this level's own picker.
  std::string checkPicker() const;

  CRef<NumberPicker> sc;  // switchNumber7
};

}  // namespace pz
