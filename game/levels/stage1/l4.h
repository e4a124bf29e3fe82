#pragma once
// Level 4: three pieces, each carrying its own copy of the level and dragging itself. Piece 1
// belongs on the target tagged "yes", piece 2 on "win", piece 3 on "no"; each copy marks its
// piece in the shared flag holder, and the copy that sees all three marked answers right.
// A mark is never taken back, and a piece dropped elsewhere does nothing.
#include "game/core/contact_flags.h"
#include "game/core/level.h"

namespace pz {

class l4 : public Level {
  PZ_COMPONENT(l4)
 public:
  void update() override;
  void onPointerDown(const PointerEvent&) override { mouse_down_ = true; }
  void onPointerUp(const PointerEvent&) override { mouse_down_ = false; }
  void onTriggerEnter(ObjRef other) override;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("smile", &l4::smile).field("sc", &l4::sc);
    b.check([](C& c) { return c.checkHolder(); });
  }
  // The holder class this level's copies must share; "" when it is wired right.
  std::string checkHolder() const;

  ObjRef smile;         // template of the small cheer spawned on each placement
  CRef<FlagHolder> sc;  // CheckUpdate for level 4, CheckUpdate1 for level 5

 protected:
  // The holder class the level's scene must wire to sc.
  virtual const char* holderClass() const { return "CheckUpdate"; }
  bool held() const { return mouse_down_; }

 private:
  bool mouse_down_ = false;  // MouseDown: the pointer holds this piece
};

}  // namespace pz
