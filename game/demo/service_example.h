#pragma once
// A small demonstration of the game service: at scene start it asks for a sign-in, and
// five seconds later it posts the score 200 to the IQ leaderboard (if signed in by then).
#include "engine/core/component.h"

namespace pz {

class Example : public Component {
  PZ_COMPONENT(Example)
 public:
  void start() override;
  Routine postScore();

  static constexpr int kScore = 200;
  static constexpr double kDelay = 5;
};

}  // namespace pz
