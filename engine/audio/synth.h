#pragma once
// Sounds synthesised in code so they need no files and sound the same on every build:
// each call returns the same samples.
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace pz::synth {

// A short UI tick (40 ms): a falling sine blip with a breath of noise.
Sound click();
// A looping tune: each bar a chord (bass root, then its fifth on beat 3, under a pad of
// three tones) and a lead line with two soft echoes.
struct Tune {
  struct Chord {
    int root;  // MIDI notes
    int fifth;
    int tones[3];
  };
  struct Note {
    double beat;  // from the start of the bar
    double beats;
    int midi;
  };
  double bpm = 100;
  int beatsPerBar = 4;
  std::vector<Chord> chords;              // one per bar
  std::vector<std::vector<Note>> melody;  // the lead, one list per bar
};
// A tune built to loop without a seam: whatever rings past the last bar wraps to the first.
Sound song(const std::string& name, const Tune& tune);
// A bright rising two-note chime for a solved puzzle.
Sound success();
// A soft low buzz for a wrong answer.
Sound fail();

}  // namespace pz::synth
