#pragma once
// The parts of the example scene: the smallest complete use of the engine, kept as
// documentation for people who write levels (assets/scenes/demo/example.json,
// tests/scenarios/demo/example.play).
#include <string>

#include "engine/core/component.h"

namespace pz::example {

// Counts taps in the store, so the count survives quitting and crashes alike.
class ExampleCounter : public Component {
  PZ_COMPONENT(ExampleCounter)
 public:
  void start() override;
  void update() override;
  void tap();
  ObjRef label;   // shows the count
  std::string key = "exampleTaps";
  int count = 0;  // per-frame write-back: read at start, written every frame
};

// Follows the pointer while held, keeping its grab offset.
class ExampleDrag : public Component {
  PZ_COMPONENT(ExampleDrag)
 public:
  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  Vec3 offset;
};

// Cheers when a piece tagged "piece" enters it, and hides the cheer a second later.
class ExampleGoal : public Component {
  PZ_COMPONENT(ExampleGoal)
 public:
  void onTriggerEnter(ObjRef other) override;
  Routine cheer();
  ObjRef done;
  float delay = 1;
  int hits = 0;
};

}  // namespace pz::example
