// Stage 2's levels: those that are only constants of a shared form, one row each, then the
// classes of the levels no form covers.
#include "game/levels/forms/button_level.h"
#include "game/levels/forms/contact_flag_level.h"
#include "game/levels/forms/drop_level.h"
#include "game/levels/forms/hold_level.h"
#include "game/levels/forms/homing_drop_level.h"
#include "game/levels/forms/picker_level.h"
#include "game/levels/forms/pieces_level.h"
#include "game/levels/stage2/S2l22.h"
#include "game/levels/stage2/S2l27.h"
#include "game/levels/stage2/S2l35.h"
#include "game/levels/stage2/S2l36.h"
#include "game/levels/stage2/S2l37.h"
#include "game/levels/stage2/s2l15.h"
#include "game/levels/stage2/s2l16.h"
#include "game/levels/stage2/s2l18.h"
#include "game/levels/stage2/S2l40.h"

namespace pz {
namespace {

// S2l8 and S2l10 show only b1 and b4; the handlers between them answer wrong.
// S2l24 shows only b2 and b3; its b1 answers wrong but no button calls it.
// S2l31 and S2l32 leave their root up under V until the completion takes it.
const bool buttons = registerRows<ButtonLevel>(std::vector<ButtonLevelRow>{
    {"S2l1", 3, 3, true, {}},
    {"S2l2", 3, 2, true, {}},
    {"S2l8", 4, 4, true, {}},
    {"S2l10", 4, 4, true, {}},
    {"S2l21", 4, 3, true, {}},
    {"S2l24", 3, 3, true, {}},
    {"S2l31", 2, 2, false, {}},
    {"S2l32", 2, 2, false, {}},
});
const bool panel15 = registerRows<S2l16>(std::vector<ButtonLevelRow>{{"S2l16", 2, 1, true, {}}});

const bool pickers = registerRows<PickerLevel>(std::vector<PickerLevelRow>{
    {"S2l12", "switchNumber9", 3},   {"S2l13", "switchNumber10", 23},
    {"S2l14", "switchNumber11", 2},  {"S2l19", "switchNumber12", 7},
    {"S2l20", "switchNumber13", 12}, {"S2l23", "switchNumber15", 2},
    {"S2l26", "switchNumber16", 0},  {"S2l28", "switchNumber17", 18},
    {"S2l33", "switchNumber18", 14}, {"S2l38", "switchNumber19", 10},
    {"S2l39", "switchNumber20", 8},
});
// S2l11 shows the green wheel on the right drop; the blue one is the scene's to keep.
const bool drops = registerRows<DropLevel>(std::vector<DropLevelRow>{
    {"S2l3", "wheel", {110, 50, 0}},
    {"S2l6"},
    {"S2l9", "b1_1", {180, 181, 0}},
    {.name = "S2l11", .show = {"wheelGreen"}, .kept = {"wheelBlue"}},
});
// The right target sends the wolf away.
const bool wolf =
    registerRows<HomingDropLevel>(std::vector<DropLevelRow>{{.name = "S2l7", .hide = {"wolf"}}});

// S2l4 keeps a flag once set; S2l5 and S2l25 lower it when the piece leaves; S2l30 holds its
// two pieces in their places.
const bool pieces = registerRows<PiecesLevel>(std::vector<PiecesLevelRow>{
    {.name = "S2l4", .holder = "CheckUpdate", .targets = {"yes", "win", "no"}, .drags = true,
     .clicks = true},
    {.name = "S2l5", .holder = "CheckUpdate1", .targets = {"yes", "win", "no"}, .drags = true,
     .clearOnLeave = true},
    {.name = "S2l25", .holder = "CheckUpdate6", .targets = {"yes", "win", "no", "4"},
     .clearOnLeave = true, .declared = {"b64", "b65", "b66", "b67"}, .endedByCompletion = true},
    {.name = "S2l30", .holder = "CheckUpdate8", .targets = {"yes", "win"}, .slotted = {"b1", "b2"},
     .slots = {{-50, 200, 0}, {-50, -200, 0}}, .declared = {"b70", "b71"},
     .endedByCompletion = true},
});

// The tractor gets its wheel and runs; the match lights.
const bool contacts = registerRows<ContactFlagLevel>(std::vector<ContactFlagRow>{
    {.name = "S2l29", .holder = "CheckUpdate7", .show = {"wheelOn", "tractorOn"},
     .hide = {"wheel", "tractor"}, .numberLast = true, .declared = {"b69"}},
    {.name = "S2l34", .holder = "CheckUpdate9", .show = {"Fmatch"}, .declared = {"b74"}},
});

// Hold to wake the dog; hold to bring out the button that brings the coffee.
const bool holds = registerRows<HoldLevel>(std::vector<HoldLevelRow>{
    {.name = "S2l17", .show = {"dog"}, .hide = {"text"}, .endedByCompletion = true}});
const bool coffee = registerRows<S2l36>(std::vector<HoldLevelRow>{{.name = "S2l36"}});

// The last level: the same picker, with a reveal of its own.
const bool last =
    registerRows<S2l40>(std::vector<PickerLevelRow>{{"S2l40", "switchNumber21", 35}});

const bool own = registerClasses<S2l15, S2l18, S2l22, S2l27, S2l35, S2l37>();

}  // namespace
}  // namespace pz
