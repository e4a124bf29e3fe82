#pragma once
// S2l37: the cannons. One of the two choice buttons does nothing; the other turns the
// cannons, takes both choices away and keeps the fire button coming back every second.
// Firing shows the shots for a second, then the hits, and completes after the "ads" clip.
// The repeating routine ends only when the completion hides the booster bar, so the
// script lies there (never in the root, which the skip hides before completing).
#include "game/core/level.h"

namespace pz {

class S2l37 : public Level {
  PZ_COMPONENT(S2l37)
 public:
  // The choice that does nothing.
  void but99() {}
  // The right choice: the cannons turn and the fire button appears.
  void but999();
  // Fire.
  void OK();
  Routine okay();
  Routine Boom();
  // Plays the "ads" clip, waits 1 s, shows V, waits 1 s, completes.
  Routine Spawn1() override;
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("core1", &S2l37::core1).field("core2", &S2l37::core2);
    b.field("boom1", &S2l37::boom1).field("boom2", &S2l37::boom2);
    b.field("bam1", &S2l37::bam1).field("bam2", &S2l37::bam2);
    b.field("prompt2", &S2l37::prompt2).field("next1", &S2l37::next1).field("ok1", &S2l37::ok1);
    b.field("ads", &S2l37::ads).field("b99", &S2l37::b99).field("b999", &S2l37::b999);
    b.field("cannon1", &S2l37::cannon1).field("cannon2", &S2l37::cannon2);
    b.handler("but99", &S2l37::but99).handler("but999", &S2l37::but999).handler("OK", &S2l37::OK);
    b.check(&S2l37::checkWiring);
  }
  static std::string checkWiring(S2l37& l);

  ObjRef core1, core2, boom1, boom2;  // the shots and muzzle flashes, shown for 1 s
  ObjRef bam1, bam2;                  // the hits, shown when the shots land
  ObjRef prompt2, next1;              // the hint and skip buttons, gone once fired
  ObjRef ok1;                         // the fire button
  ObjRef b99, b999;                   // the two choice buttons
  // Wired in the scene, but the clips are played on the shown objects of these names.
  ObjRef ads, cannon1, cannon2;

 private:
  // Plays the default clip of the shown object with that name that has one.
  void playClip(const char* objectName);
};

}  // namespace pz
