#pragma once
// A dragged piece let go over a container settles into one of its places instead of lying
// wherever the finger left it: the eggs in the basket of stage 2, level 25 would otherwise
// pile on one another and the player could not count them. The places are the children of
// `slots`; a piece takes the nearest one that no other piece of the same `slots` holds, and
// gives it up when it is picked up again. It only moves the piece inside `reach` (a box of
// that size around `slots`), so the container's own triggers see it where they saw it.
#include "engine/core/component.h"

namespace pz {

class DragObject;

class NestInSlot : public Component {
  PZ_COMPONENT(NestInSlot)
 public:
  void start() override;
  void update() override;
  // The place this piece holds, or null.
  ObjRef held() const { return place_; }

  ObjRef slots;           // its children are the places
  Vec3 reach{1, 1, 0};    // width and height of the box around `slots` a piece settles from

 private:
  bool inReach(Vec3 p) const;
  ObjRef freePlaceNearest(Vec3 p) const;

  DragObject* drag_ = nullptr;
  ObjRef place_;
};

}  // namespace pz
