#include "game/levels/stage1/l5.h"

namespace pz {

namespace {
// The slots, in the pieces' parent's units.
constexpr Vec3 kSlot1{-110, 248, 0};
constexpr Vec3 kSlot2{88, 250, 0};
constexpr Vec3 kSlot3{86, 57, 0};
}  // namespace

void l5::update() {
  // The drag step first, so a placed piece that is being dragged is put back at once.
  l4::update();
  const auto& f = sc->flags;
  if (f[0] == 1) b1.setPosition(kSlot1);
  if (f[1] == 1) b2.setPosition(kSlot2);
  if (f[2] == 1) b3.setPosition(kSlot3);
}

namespace {
const bool registered = [] {
  Level::registerLevel<l5>("l5");
  return true;
}();
}  // namespace

}  // namespace pz
