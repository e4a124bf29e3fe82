#pragma once
// A short line for the player over whatever scene is showing, in the player's language:
// why a video brought no energy, why something was refused. It fades by itself.
#include <string>

#include "engine/core/component.h"

namespace pz {

class World;

// Shows the text of `key` (a language-table key such as "^VideoSkipped") for `seconds` of
// real time; a newer notice replaces the one showing.
void showGameNotice(World& world, const std::string& key, double seconds = 2.5);

// Ends the notice it sits on after its time; counts real time, so a slowed game waits too.
class GameNotice : public Component {
  PZ_COMPONENT(GameNotice)
 public:
  void update() override;
  float left = 0;
};

inline constexpr const char* kGameNoticeName = "GameNotice";
inline constexpr const char* kGameNoticeTextName = "GameNoticeText";

}  // namespace pz
