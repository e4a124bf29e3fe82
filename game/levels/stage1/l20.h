#pragma once
// The grid: nine small squares, four middle ones and the big one.
// The player sets the number on the picker and confirms it with OK.
#include "engine/core/reflection.h"
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l20 : public Level {
  PZ_COMPONENT(l20)
 public:
  static constexpr int kAnswer = 14;

  // Keeps the picker's mirror on the stored value, as the picker itself does.
  void update() override;
  // Confirms the picker's number: the answer completes the level, anything else is wrong.
  void OK();

  CRef<NumberPicker> sc;  // switchNumber4

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &l20::sc).handler("OK", &l20::OK);
    b.check([](C& c) { return c.checkPicker(); });
  }

 private:
  std::string checkPicker() const;
};

}  // namespace pz
