#pragma once
// The game's sounds, synthesised in code so they need no files and sound the same on
// every build: each call returns the same samples.
#include "engine/audio/sound.h"

namespace pz::synth {

// A short UI tick (40 ms): a falling sine blip with a breath of noise.
Sound click();
// The background tune (19.2 s, C major, 100 bpm), built to loop without a seam.
Sound music();
// A bright rising two-note chime for a solved puzzle.
Sound success();
// A soft low buzz for a wrong answer.
Sound fail();

}  // namespace pz::synth
