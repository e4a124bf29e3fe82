#pragma once
// Shows the energy balance, kept current every frame (it may be negative).
#include "engine/core/component.h"

namespace pz {

class Label;

class Score : public Component {
  PZ_COMPONENT(Score)
 public:
  void start() override { show(); }
  void update() override { show(); }
  CRef<Label> score;

 private:
  void show();
};

}  // namespace pz
