#pragma once
// The select panel's parts: paging buttons, the pull back into range, a sideways drag
// that drifts home, and the unlock marks of each stage.
#include <array>

#include "engine/core/component.h"

namespace pz {

// Pages the panel by 0.9 with two buttons and hides each button at its end.
class level : public Component {
  PZ_COMPONENT(level)
 public:
  void update() override;
  void right();
  void left();
  ObjRef Level, Right, Left;
};

// Pulls the panel back into [-2.4, 0] at 10 units a second.
class SwitchLevel : public Component {
  PZ_COMPONENT(SwitchLevel)
 public:
  void update() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  ObjRef Level;
};

// Drags an object sideways at a fixed height; it drifts back to x = 0 at 1 unit a second.
class Scroll : public Component {
  PZ_COMPONENT(Scroll)
 public:
  void update() override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerDrag(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  ObjRef cubes;
  Vec3 screenPoint;  // x: the held height; z: the depth of the pointer's world position
  Vec3 offset;
  float _lockedYPos = 0;
};

// Unlock marks u2 .. u40: shown once the IQ reaches the number of the level before.
// CheckIQ counts stage 1 (offset 0), CheckIQ2 stage 2 (offset 40).
class UnlockMarks : public Component {
  PZ_COMPONENT(UnlockMarks)
 public:
  void update() override;
  std::array<ObjRef, 41> marks;
};

// One tile of the select panel: marks it solved or next to play, and answers a tap on it
// while it is locked with a shake of its padlock and the refusal sound. The tile opens
// nothing itself: its unlock mark carries the button that does.
class LevelTile : public Component {
  PZ_COMPONENT(LevelTile)
 public:
  void update() override;
  void locked();
  int n = 1;       // the level's number in its stage
  int offset = 0;  // levels of earlier stages, counted in the IQ
  ObjRef padlock, done, next;
  ObjRef unlocked;    // the mark that opens the level, once the IQ allows
  ObjRef lockedLook;  // the grey number and padlock under it
  int refusals = 0;
};

}  // namespace pz
