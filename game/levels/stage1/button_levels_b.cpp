// More of stage 1's levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

const bool registered = ButtonLevel::registerTable({
    {"l16", 4, 1, true, {}},  // the snail riding a rocket wins the race
    {"l18", 6, 5, true, {}},  // the Sun is the star closest to us
});

}  // namespace
}  // namespace pz
