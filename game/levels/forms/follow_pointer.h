#pragma once
// Level scripts whose own object is a piece the player drags: while held, the object sits
// under the finger at its own depth, as the drag components place theirs.
#include "engine/core/math.h"
#include "game/components/drag_object.h"

namespace pz {

class Component;

// Moves the component's object to the pointer, keeping its z.
void followPointer(const Component& c);

// The finger on such a script's own piece (the rules' MouseDown): follows it while held and,
// on a copy that plays, answers a tap with the hop the drag components give.
class SelfDrag {
 public:
  void press(Vec2 screen) {
    held_ = true;
    wiggle_.press(screen);
  }
  void release() { held_ = false; }
  // Every frame: `drags` when the script's row lets the piece move, `hops` on a copy that plays.
  void update(const Component& c, bool drags, bool hops);

 private:
  bool held_ = false;
  TapWiggle wiggle_;
};

}  // namespace pz
