#pragma once
// What a level's picture promises, played out once its answer is right: the balloon grows,
// the door swings open, the car drives off. The level holds its right mark and the rest of
// its completion until every shown payoff in its play field has played, so the player sees
// it before the panel covers it. Moves are in the units of the object's parent.
#include "engine/core/component.h"

namespace pz {

class Payoff : public Component {
  PZ_COMPONENT(Payoff)
 public:
  // Starts the motion unless it already started; the seconds until it ends.
  float play();
  // The seconds a payoff of this kind lasts from its start.
  float length() const { return after + lasts; }

  float after = 0;       // waits this long (seconds) first (a row of dominoes falls one by one)
  float lasts = 0.8f;    // then moves for this long (seconds), slowing at the end
  Vec3 move;             // by this much
  float turn = 0;        // degrees
  Vec3 grow{1, 1, 1};    // times its scale

 private:
  Routine run();
  bool started_ = false;
  double startedAt_ = 0;
};

// Plays the shown payoffs inside `in`; the seconds until the last one ends (0 when none).
float playPayoffs(World& w, ObjRef in);

}  // namespace pz
