/*
 * Records each piece that meets its own target as a flag in the shared holder. The contact handler
 * raises flags; update reads them and puts every placed shape back, so each copy holds all three.
 */
#include "game/levels/stage1/l28.h"

#include <array>

#include "engine/log/log.h"

namespace pz {

namespace {
// Per piece (index 1 .. 3): the tag of its target and its slot, in the pieces' container.
struct Slot {
  const char* tag;
  Vec3 at;
};
constexpr std::array<Slot, 3> kSlots = {{
    {"yes", {-168, 126, 0}},
    {"win", {0, 126, 0}},
    {"no", {168, 126, 0}},
}};
}  // namespace

void l28::update() {
  Level::update();
  FlagHolder* h = sc.get();
  if (!h) return;
  // Ordered as kSlots, not as the fields are declared: flags[1] moves square to {0, 126, 0}.
  const std::array<ObjRef, 3> shapes = {circle, square, triagle};
  for (size_t i = 0; i < shapes.size(); ++i)
    if (h->flags[i] == 1) shapes[i].setPosition(kSlots[i].at);
}

void l28::onTriggerEnter(ObjRef other) {
  // The range test comes first, so index 0 never reaches kSlots.
  if (index >= 1 && index <= 3 && other.tag() == kSlots[size_t(index - 1)].tag) {
    click();
    sc->flags[size_t(index - 1)] = 1;
    log().info("Yes");
    if (index == 1) circle.setPosition(kSlots[0].at);
  }
  if (sc->allSet()) right();
}

namespace {
const bool registered = [] {
  Level::registerLevel<l28>("l28", [](ClassBuilder<l28>& b) {
    b.check([](l28& l) {
      return l.sc && l.sc->classInfo().name == "CheckUpdate2"
                 ? ""
                 : "sc must be the flag holder CheckUpdate2";
    });
  });
  return true;
}();
}  // namespace

}  // namespace pz
