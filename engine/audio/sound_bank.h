#pragma once
// Sounds by name, so scenes and the game refer to "click" rather than to objects.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"

namespace pz {

class SoundBank {
 public:
  // Adds a sound under its own name; false (and logged) when the name is taken.
  bool add(Sound sound);
  // The sound of that name, or null. The pointer stays valid as long as the bank.
  const Sound* get(std::string_view name) const;
  // All names, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Sound, std::less<>> sounds_;
};

// The process-wide bank, holding the synthesised "click", "success" and "fail", and what the
// game adds to it (its music).
SoundBank& sounds();

}  // namespace pz
