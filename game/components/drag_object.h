#pragma once
// Pieces the player drags with a finger. While held the piece sits under the finger at its
// own depth; the pinning kinds put it back on its start position on every other frame,
// so a piece let go snaps home and nothing else can push it away.
// MoveObject, MoveObject1, CheckMoveObject and their S2 twins share this one class.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pz {

struct DragRow {
  std::string name;  // MoveObject, S2MoveObject, MoveObject1, ...
  bool pins;         // held at the start position while not dragged
  bool marks;        // sets b2 on every dragged frame (CheckMoveObject)
};

const std::vector<DragRow>& dragTable();

struct View;
// The play field's margins inside the screen, in world units (camera size 5): the top bar,
// the booster bar and a little at each side.
inline constexpr float kFieldTop = 1.0f, kFieldBottom = 1.3f, kFieldSide = 0.25f;
struct WorldRect;
// The play field of that view, in world units.
WorldRect playField(const View& view);
// Where a dragged piece may go: `p` held inside the play field of that view, and `halfHeight`
// (half the piece's height) further in from the top and the bottom, so no part of the piece
// slides under the top bar or the booster bar.
Vec3 insidePlayField(const View& view, Vec3 p, float halfHeight = 0);

// A piece pressed and let go without the finger travelling gives a short hop and settle in
// place, drawn only (Object::drawnLift, drawnScale): a player who taps it learns that it is
// a thing to drag, and nothing about where it goes. It moves nothing and touches nothing,
// so a tap counts for no more than it did. The drag components and the level scripts
// that drag their own object all carry one.
class TapWiggle {
 public:
  // Seconds the hop and settle take; pointer travel (logical pixels) that makes a press a drag.
  static constexpr float kDuration = 0.45f, kTravel = 12.f;
  void press(Vec2 screen);
  // Every frame: follows the finger while held, plays the wiggle on `self` once let go.
  void update(ObjRef self, bool held, Vec2 pointer, float dt);
  bool playing() const { return age_ >= 0; }

 private:
  Vec2 pressed_at_;
  float travel_ = 0;
  bool was_held_ = false;
  float age_ = -1;  // seconds into the wiggle; -1 when still
};

class DragObject : public Component {
  PZ_COMPONENT(DragObject)
 public:
  void start() override;
  void update() override;
  void onPointerDown(const PointerEvent& e) override {
    mouse_down_ = true;
    wiggle_.press(e.screen);
  }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  // This class's row of the table.
  const DragRow& row() const;
  // Whether the pointer that pressed the piece is still down.
  bool held() const { return mouse_down_; }
  // Where the piece was when it started: where the pinning kinds hold it.
  Vec3 startPosition() const { return start_position_; }

  int b2 = 0;  // CheckMoveObject: 1 once the piece has been dragged; the level clears it

 private:
  float halfHeight() const;  // half the piece's picture's height, in world units

  Vec3 start_position_;
  bool mouse_down_ = false;
  TapWiggle wiggle_;
};

}  // namespace pz
