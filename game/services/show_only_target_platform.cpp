/*
 * Decides at scene start whether its object stays visible, using the flag chosen for the build's
 * platform.
 */
#include "game/services/show_only_target_platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace pz {

// The preprocessor makes the choice, so one build reads only one flag. A Mac desktop build defines
// __APPLE__ but has TARGET_OS_IPHONE at 0, so it falls through to showStandalone.
bool ShowOnlyTargetPlatform::flagForThisBuild() const {
#if defined(__ANDROID__)
  return showAndroid;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return showIOS;
#elif defined(__EMSCRIPTEN__)
  return showWebGL;
#else
  return showStandalone;
#endif
}

void ShowOnlyTargetPlatform::start() {
  gameObject().setActive(false);
  if (flagForThisBuild()) gameObject().setActive(true);
}

namespace {
const bool registered = [] {
  ClassBuilder<ShowOnlyTargetPlatform>("ShowOnlyTargetPlatform")
      .base<Component>()
      .field("showIOS", &ShowOnlyTargetPlatform::showIOS)
      .field("showAndroid", &ShowOnlyTargetPlatform::showAndroid)
      .field("showStandalone", &ShowOnlyTargetPlatform::showStandalone)
      .field("showWebGL", &ShowOnlyTargetPlatform::showWebGL)
      .add();
  return true;
}();
}  // namespace

}  // namespace pz
