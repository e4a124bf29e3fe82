#pragma once
// The parts of the components demo scene (assets/scenes/demo/components_demo.json), which shows
// every drag, touch, zoom and motion component at work and is what their play scripts
// drive. Nothing here is used in a stage.
#include <string>

#include "engine/core/component.h"
#include "game/components/shake_level.h"
#include "game/components/zoom_completable.h"

namespace pz {

// A level for the shake triggers, on the constants of any level by number.
class DemoShakeLevel : public ShakeLevel {
  PZ_COMPONENT(DemoShakeLevel)
 public:
  const LevelRow& row() const override;
  // Lets the pouring shake complete the level (a level raises b16 on its own contact).
  void latch() { b16 = 1; }
  int level = 15;  // whose constants to use
};

// A level for the completing zoom, on the constants of any level by number.
class DemoZoomLevel : public ZoomCompletable {
  PZ_COMPONENT(DemoZoomLevel)
 public:
  const LevelRow& row() const override;
  int level = 58;
};

// A tab of the demo: shows its section and hides the other children of `sections`, so
// only one section's components hear the fingers and the phone at a time.
class DemoTab : public Component {
  PZ_COMPONENT(DemoTab)
 public:
  void open();
  ObjRef section, sections;
};

// Shows a field of another component on this object's label, every frame.
class FieldLabel : public Component {
  PZ_COMPONENT(FieldLabel)
 public:
  void update() override;
  CRef<Component> source;
  std::string field;
  std::string prefix;
};

// A button that jolts the main camera, as a wrong answer does in some levels.
class DemoJolt : public Component {
  PZ_COMPONENT(DemoJolt)
 public:
  void jolt();
};

}  // namespace pz
