// Stage 1's levels 21 to 30 that are answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const bool registered = ButtonLevel::registerTable({
    {"l21", 4, 3, true, {}},
    // l23 is also answered by two fingers on the screen (checkTouch).
    {"l23", 3, 3, true, {}},
    {"l25", 4, 3, true, {}},
    // The drum is loud: it shakes the view as it answers wrong.
    {"l26", 4, 3, true, {4}},
    {"l27", 4, 3, true, {}},
});

}  // namespace
}  // namespace pz
