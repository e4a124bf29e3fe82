#pragma once
// The game's background tune, which the sound bank holds as "music".
#include "engine/audio/sound.h"

namespace pz {

// 19.2 s in C major at 100 bpm, looping without a seam.
Sound gameMusic();

}  // namespace pz
