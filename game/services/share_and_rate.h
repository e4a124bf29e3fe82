#pragma once
// Recommends the game as a text through the system's share chooser, and opens the game's
// page in the store app for rating.
#include <string>

#include "engine/core/component.h"

namespace pz {

class ShareAndRate : public Component {
  PZ_COMPONENT(ShareAndRate)
 public:
  ShareAndRate();
  // Button: the text-share routine (no click sound).
  void OnAndroidTextSharingClick();
  // The other platform's share path: nothing to do here.
  void OniOSTextSharingClick() {}
  // Button: the game's page in the store app.
  void RateUs();
  Routine shareText();

  std::string subject = "Puzzlora";
  std::string body;  // "" : "I recommend this game!" in the player's language and the store page
};

}  // namespace pz
