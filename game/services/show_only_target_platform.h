#pragma once
// Keeps its object only on the platforms it is meant for: at scene start the object is
// hidden, then shown again if the flag of the platform this build runs on is set.
#include "engine/core/component.h"

namespace pz {

class ShowOnlyTargetPlatform : public Component {
  PZ_COMPONENT(ShowOnlyTargetPlatform)
 public:
  void start() override;
  // The flag that applies to this build: showAndroid on Android, showStandalone on desktops.
  bool flagForThisBuild() const;

  bool showIOS = true;
  bool showAndroid = true;
  bool showStandalone = true;
  bool showWebGL = true;
};

}  // namespace pz
