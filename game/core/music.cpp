#include "game/core/music.h"

#include "engine/audio/sound_bank.h"
#include "engine/audio/synth.h"

namespace pz {

Sound gameMusic() {
  synth::Tune t;
  t.bpm = 100;
  t.beatsPerBar = 4;
  // C Am F G | C Am Dm G: the last bar's G leads back into the first bar's C.
  t.chords = {
      {48, 43, {60, 64, 67}}, {45, 40, {60, 64, 69}}, {41, 48, {60, 65, 69}},
      {43, 38, {59, 62, 67}}, {48, 43, {60, 64, 67}}, {45, 40, {60, 64, 69}},
      {50, 45, {62, 65, 69}}, {43, 38, {59, 62, 67}},
  };
  t.melody = {
      {{0, 1, 76}, {1, 1, 79}, {2, 1.5, 84}, {3.5, 0.5, 83}},
      {{0, 1.5, 81}, {1.5, 0.5, 79}, {2, 2, 76}},
      {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
      {{0, 2, 79}, {2, 1, 74}, {3, 1, 71}},
      {{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1, 81}, {1, 1, 84}, {2, 1, 83}, {3, 1, 81}},
      {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 77}},
      {{0, 1, 74}, {1, 1, 71}, {2, 2, 74}},
  };
  return synth::song("music", t);
}

namespace {
// Every executable links the whole game, so the tune is in the bank before any scene asks.
[[maybe_unused]] const bool registered = sounds().add(gameMusic());
}  // namespace

}  // namespace pz
