#pragma once
// Looping background tracks: a chord progression played by pad, bass, plucked arpeggio, a bell
// melody and soft percussion, with a ping-pong delay for space.
#include <cstdint>
#include <vector>

#include "tools/synth/Synth.h"

namespace Synth {

struct Chord {
  int root;                    // MIDI note
  std::vector<int> intervals;  // semitones above the root
};

struct SongDef {
  double bpm = 96;
  std::vector<Chord> progression;  // one chord per bar, repeated
  int bars = 16;
  std::vector<int> scale;  // melody notes (MIDI)
  std::uint32_t seed = 1;
  double melodyDensity = 0.5;
  bool percussion = true;
};

Stereo RenderSong(const SongDef& song);
SongDef Meadow();
SongDef Breeze();
SongDef Dusk();

}  // namespace Synth
