#pragma once
// A scene that may offer rewarded videos brings the advertising SDK up with this
// component; it does nothing else.
#include <string>

#include "engine/core/component.h"

namespace pz {

class ADS : public Component {
  PZ_COMPONENT(ADS)
 public:
  ADS();
  // Initialises the SDK with gameId.
  void start() override;

  std::string gameId;  // the advertising identifier (settings)
};

}  // namespace pz
