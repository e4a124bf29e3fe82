// Stage 1's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const bool registered = ButtonLevel::registerTable({
    {"l1", 3, 3, true, {}},
    {"l2", 3, 2, true, {}},
    {"l8", 6, 4, true, {5, 6}},
    {"l10", 4, 4, true, {}},
});

}  // namespace
}  // namespace pz
