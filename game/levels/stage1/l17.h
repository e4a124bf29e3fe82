#pragma once
// The kennel waits for its dog, and the only dog on the page is the word on an empty card.
// The card drags itself; dropped into the kennel (tag "yes") the real dog appears in it.
// Nothing else is wrong: a drop anywhere else leaves the card where it was let go.
#include "engine/core/reflection.h"
#include "game/core/level.h"

namespace pz {

class l17 : public Level {
  PZ_COMPONENT(l17)
 public:
  // Follows the finger while held, as the drag components do.
  void update() override;
  // Held from the press on the card until the release, wherever that happens.
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  // The card copy (index 1) touching the kennel ("yes") solves the level.
  void onTriggerEnter(ObjRef other) override;

  ObjRef dog;   // shown once the card is in the kennel
  ObjRef text;  // the card's word, hidden then

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("dog", &l17::dog).field("text", &l17::text);
    b.check([](C& c) { return c.checkText(); });
  }

 private:
  std::string checkText() const;
  bool mouse_down_ = false;  // MouseDown
};

}  // namespace pz
