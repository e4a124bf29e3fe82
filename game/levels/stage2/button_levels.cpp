// Stage 2's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

// S2l8 and S2l10 show only b1 and b4; the handlers between them answer wrong.
const bool registered = ButtonLevel::registerTable({
    {"S2l1", 3, 3, true, {}},
    {"S2l2", 3, 2, true, {}},
    {"S2l8", 4, 4, true, {}},
    {"S2l10", 4, 4, true, {}},
});

}  // namespace
}  // namespace pz
