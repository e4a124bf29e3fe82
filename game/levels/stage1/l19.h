#pragma once
// The washing line: every picture is a pair of socks.
// The player sets the number on the picker and confirms it with OK.
#include "engine/core/reflection.h"
#include "game/components/number_picker.h"
#include "game/core/level.h"

namespace pz {

class l19 : public Level {
  PZ_COMPONENT(l19)
 public:
  static constexpr int kAnswer = 18;

  // Keeps the picker's mirror on the stored value, as the picker itself does.
  void update() override;
  // Confirms the picker's number: the answer completes the level, anything else is wrong.
  void OK();

  CRef<NumberPicker> sc;  // switchNumber3

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &l19::sc).handler("OK", &l19::OK);
    b.check([](C& c) { return c.checkPicker(); });
  }

 private:
  std::string checkPicker() const;
};

}  // namespace pz
