/*
 * Keeps sounds in a map sorted by name, and builds the one shared bank with its synthesised
 * effects on the first request.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/synth.h"
#include "engine/log/log.h"

namespace pz {

bool SoundBank::add(Sound sound) {
  // Copied first, because the call that uses it as the key also moves the sound away.
  std::string name = sound.name();
  // Replacing would pull a sound out from under whoever holds its pointer.
  if (!sounds_.try_emplace(name, std::move(sound)).second) {
    log().warning("audio: a sound named '" + name + "' already exists");
    return false;
  }
  return true;
}

const Sound* SoundBank::get(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (const auto& [name, sound] : sounds_) out.push_back(name);
  return out;
}

SoundBank& sounds() {
  static SoundBank bank = [] {
    SoundBank b;
    b.add(synth::click());
    b.add(synth::success());
    b.add(synth::fail());
    return b;
  }();
  return bank;
}

}  // namespace pz
