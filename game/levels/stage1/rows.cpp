// Stage 1's levels that are only constants of a shared form, one row each.
#include "game/levels/forms/button_level.h"
#include "game/levels/forms/drop_level.h"
#include "game/levels/forms/homing_drop_level.h"
#include "game/levels/forms/picker_level.h"
#include "game/levels/stage1/l29.h"

namespace pz {
namespace {

const bool buttons = registerRows<ButtonLevel>(std::vector<ButtonLevelRow>{
    {"l1", 3, 3, true, {}},
    {"l2", 3, 2, true, {}},
    {"l8", 6, 4, true, {5, 6}},
    {"l10", 4, 4, true, {}},
    {"l16", 4, 1, true, {}},  // the snail riding a rocket wins the race
    {"l18", 6, 5, true, {}},  // the Sun is the star closest to us
    {"l21", 4, 3, true, {}},
    // l23 is also answered by two fingers on the screen (checkTouch).
    {"l23", 3, 3, true, {}},
    {"l25", 4, 3, true, {}},
    // The drum is loud: it shakes the view as it answers wrong.
    {"l26", 4, 3, true, {4}},
    {"l27", 4, 3, true, {}},
});

const bool pickers = registerRows<PickerLevel>(std::vector<PickerLevelRow>{
    {"l12", "switchNumber", 87},   // the snake on the broken tape measure starts at 13, not 0
    {"l13", "switchNumber1", 17},  // the bus: sixteen passengers and the driver
    {"l14", "switchNumber2", 10},  // two hands: ten fingers, raised or folded
    {"l19", "switchNumber3", 18},  // the washing line: every picture is a pair of socks
    {"l20", "switchNumber4", 14},  // nine small squares, four middle ones and the big one
    {"l24", "switchNumber5", 3},   // two small triangles and the big one they make together
    {"l36", "switchNumber7", 4},   // three cats in plain sight, the fourth's tail in the box
});
const bool drops = registerRows<DropLevel>(std::vector<DropLevelRow>{
    {"l3", "wheel", {110, 50, 0}},
    {"l6"},
    {"l9", "b1_1", {228, 29, 0}},
    {"l11"},
});
// The right target sends the wolf away.
const bool wolf = registerRows<HomingDropLevel>(std::vector<DropLevelRow>{{"l7", "", {}, {}, {"wolf"}}});

// The bombs, one of them blinking: the same picker, with blinking of its own.
const bool bombs = registerRows<l29>(std::vector<PickerLevelRow>{{"l29", "switchNumber6", 13}});

}  // namespace
}  // namespace pz
