#pragma once
// The levels that shake triggers act on (l15, l22, l30, l39, l40): a level with the parts a
// trigger touches besides the shared protocol. Such a level derives from this class and
// registers the fields it has under their scene names, e.g. in l30:
//   .field("cube", &ShakeLevel::cube).field("cube1", &ShakeLevel::cube1)
//   .field("fish", &ShakeLevel::fish)
// and in l40 `.field("b16", &ShakeLevel::b16)`.
#include "game/core/level.h"

namespace pz {

class ShakeLevel : public Level {
  PZ_CLASS(ShakeLevel)
 public:
  // Lets trigger fields accept the level; a level's own reflect calls this too.
  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.alias("ShakeLevel");
  }

  ObjRef cube, cube1, fish;  // the jolt reveal: cube hides, cube1 and fish show
  int b16 = 0;               // 1 while the level allows the shake to complete it
};

}  // namespace pz
