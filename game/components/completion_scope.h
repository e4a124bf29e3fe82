#pragma once
// Components that start a level's completion on every step or frame in which their
// condition holds rely on that completion hiding them: the first completion hides the
// level root or the booster bar, which ends the component and the copies it started.
// Anywhere else a long shake or pinch would complete the level again and again.
#include <string>

namespace pz {

class Component;
class Level;

// "" when the level's first completion hides the component's object, else what is wrong.
std::string checkEndedByCompletion(const Component& starter, const Level& level);

}  // namespace pz
