#pragma once
// Shows the player's IQ as it was when the screen opened.
#include "engine/core/component.h"

namespace pz {

class Label;

class IQ : public Component {
  PZ_COMPONENT(IQ)
 public:
  // Writes the stored IQ into the label, once: it is the score the screen opened with.
  void start() override;
  CRef<Label> iq_score;
};

}  // namespace pz
