#pragma once
// The share buttons ShareButton (a new record) and ShareButton1 (asking a friend for help):
// one behaviour under two names that differ only in the message. A click captures the
// fully drawn screen into "Puzzlora.png" in the cache folder (a later share overwrites it)
// and hands it to the share sheet with the subject and the message.
#include <string>

#include "engine/core/component.h"

namespace pz {

class ShareButton : public Component {
  PZ_COMPONENT(ShareButton)
 public:
  // Button: the click sound, then the capture-and-share routine.
  void ShareButtonClick();
  Routine captureAndShare();

  // The message of that share class in the player's language, with the store page address.
  static std::string message(World& world, const std::string& className);
  static constexpr const char* kSubject = "Puzzlora";
  static constexpr const char* kFileName = "Puzzlora.png";
};

}  // namespace pz
