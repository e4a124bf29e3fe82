#pragma once
// A piece let go on a way in that is not open yet bumps against it: a nudge into it, then a
// slide back with a little shake, and it settles where it was left (stage 2 level 35's mouse
// on the hole that is still a speck). Drawn only (Object::drawnLift): nothing moves for the
// level and no answer is given, so the player learns "not yet" and loses nothing.
#include "engine/core/component.h"

namespace pz {

class Bump : public Component {
  PZ_COMPONENT(Bump)
 public:
  void lateUpdate() override;

  ObjRef wall;         // what the piece bumps against
  ObjRef open;         // once this is shown the way is open and nothing bumps
  float reach = 0.45f; // world units from the wall's centre within which a drop bumps
  int bumps = 0;       // how often it bumped

  // Seconds the whole bump takes; how far it nudges in and slides back (world units).
  static constexpr float kDuration = 0.7f, kNudge = 0.07f, kSlide = 0.3f;

 private:
  bool was_held_ = false;
  float age_ = -1;  // seconds into the bump; -1 when still
  Vec3 toward_;     // unit direction from the piece to the wall
};

}  // namespace pz
