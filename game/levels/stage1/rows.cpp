// Stage 1's levels: those that are only constants of a shared form, one row each, then the
// classes of the levels no form covers.
#include "game/levels/forms/button_level.h"
#include "game/levels/forms/drop_level.h"
#include "game/levels/forms/homing_drop_level.h"
#include "game/levels/forms/picker_level.h"
#include "game/levels/forms/pieces_level.h"
#include "game/levels/stage1/l15.h"
#include "game/levels/stage1/l22.h"
#include "game/levels/stage1/l29.h"
#include "game/levels/stage1/l30.h"
#include "game/levels/stage1/l35.h"
#include "game/levels/stage1/l38.h"
#include "game/levels/stage1/l39.h"
#include "game/levels/stage1/l40.h"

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
    // The switch whose cord goes to the lamp lights it; two fingers on the screen
    // (checkTouch1) are wrong as well.
    {"l34", 2, 2, false, {}, {"on"}},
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
    // The card in the kennel wakes the dog; the key at the lock opens the door and the bell
    // is a trap; the ball carried into the hole, and the swing is a trap.
    {.name = "l17", .show = {"dog"}, .hide = {"text"}, .drags = true, .noIsWrong = false},
    {.name = "l32", .show = {"doorOpen"}, .hide = {"door", "bell"}, .clicks = true,
     .noIsWrong = false, .trap = "b1"},
    {.name = "l33", .hide = {"circle"}, .clicks = true, .noIsWrong = false, .trap = "b1"},
});
// The right target sends the wolf away.
const bool wolf =
    registerRows<HomingDropLevel>(std::vector<DropLevelRow>{{.name = "l7", .hide = {"wolf"}}});

// l4 and l5 drag their pieces and cheer each placement; l5, l28 and l31 hold placed pieces in
// their slots (l28's flags go circle, square, triangle); l37's lids count only while on.
const bool pieces = registerRows<PiecesLevel>(std::vector<PiecesLevelRow>{
    {.name = "l4", .holder = "CheckUpdate", .targets = {"yes", "win", "no"}, .drags = true,
     .clicks = true, .cheer = "smile"},
    {.name = "l5", .holder = "CheckUpdate1", .targets = {"yes", "win", "no"}, .drags = true,
     .clicks = true, .slotted = {"b1", "b2", "b3"},
     .slots = {{-110, 248, 0}, {88, 250, 0}, {86, 57, 0}}, .cheer = "smile"},
    {.name = "l28", .holder = "CheckUpdate2", .targets = {"yes", "win", "no"}, .clicks = true,
     .slotted = {"circle", "square", "triagle"},
     .slots = {{-168, 126, 0}, {0, 126, 0}, {168, 126, 0}}, .firstAtOnce = true},
    {.name = "l31", .holder = "CheckUpdate3", .targets = {"yes", "no", "win"}, .clicks = true,
     .slotted = {"match1", "match2", "match3"},
     .slots = {{-11, 285, 0}, {275, -7, 0}, {-292, -9, 0}}, .firstAtOnce = true,
     .declared = {"b10", "b11", "b12"}, .speed = true},
    {.name = "l37", .holder = "CheckUpdate4", .targets = {"yes", "no", "win"}, .clearOnLeave = true,
     .declared = {"b13", "b14", "b15"}, .unused = {"v1", "v2", "v3"}, .speed = true},
});

// The bombs, one of them blinking: the same picker, with blinking of its own.
const bool bombs = registerRows<l29>(std::vector<PickerLevelRow>{{"l29", "switchNumber6", 13}});

const bool own = registerClasses<l15, l22, l30, l35, l38, l39, l40>();

}  // namespace
}  // namespace pz
