// Stage 2's second-half levels answered with one right button among several.
#include "game/levels/button_level.h"

namespace pz {
namespace {

// S2l24 shows only b2 and b3; its b1 answers wrong but no button calls it.
// S2l31 and S2l32 leave their root up under V until the completion takes it.
const bool registered = ButtonLevel::registerTable({
    {"S2l21", 4, 3, true, {}},
    {"S2l24", 3, 3, true, {}},
    {"S2l31", 2, 2, false, {}},
    {"S2l32", 2, 2, false, {}},
});

}  // namespace
}  // namespace pz
