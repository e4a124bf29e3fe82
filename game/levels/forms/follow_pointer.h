#pragma once
// Level scripts whose own object is a piece the player drags: while held, the object sits
// under the finger at its own depth, as the drag components place theirs.
namespace pz {

class Component;

// Moves the component's object to the pointer, keeping its z.
void followPointer(const Component& c);

}  // namespace pz
