#pragma once
// Checks a drawn frame for layout faults a player would see: text off the screen, out of the
// panel or pill it sits on, shrunk below a readable size, overlapping another text or a
// button; pictures sticking out of their panel or off the screen. It reads the rectangles
// the scene renderer drew, not a layout model of its own.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/runtime/scene_renderer.h"

namespace pz {

struct LayoutFinding {
  std::string object;   // "Parent/Child" path of the object at fault
  std::string problem;  // what is wrong, with the rectangles involved
};

// A fitted caption may shrink to this share of its written size and stay readable.
constexpr float kMinFitShare = 0.8f;
// No text is readable below this height, in logical pixels of the 720 x 1280 screen.
constexpr float kMinTextPx = 16.f;

std::vector<LayoutFinding> auditLayout(const World& world, const std::vector<DrawnItem>& drawn);

}  // namespace pz
