/*
 * Renders a song definition into a stereo buffer that can be looped. RenderSong walks through the
 * bars, picks the chord for each and lets the helpers add their layers at that bar's start time,
 * with the melody drawn from a seeded random sequence. The layers enter in steps, and the delay,
 * the loop treatment and the level adjustment run once over the finished mix. The functions at the
 * end only fill in song definitions.
 */
#include "tools/synth/Music.h"

#include <algorithm>

namespace Synth {
namespace {

void Pad(Stereo& s, double start, double bar, const Chord& c) {
  Envelope env{0.5, 0.4, 0.8, 0.6};
  for (std::size_t i = 0; i < c.intervals.size(); ++i) {
    double f = NoteFrequency(c.root + c.intervals[i]);
    // Spreads the chord from left towards right: three notes get -0.4, about -0.13 and about 0.13.
    double pan = -0.4 + 0.8 * static_cast<double>(i) / static_cast<double>(c.intervals.size());
    AddTone(s, start, bar, f, 0.045, Wave::Sine, env, pan);
    // A second voice 0.3 percent higher on the opposite side: 440 Hz is paired with 441.32 Hz, so
    // the two drift slowly against each other.
    AddTone(s, start, bar, f * 1.003, 0.02, Wave::Triangle, env, -pan);
  }
}

void Bass(Stereo& s, double start, double beat, const Chord& c) {
  Envelope env{0.01, 0.25, 0.5, 0.15};
  AddTone(s, start, beat * 1.5, NoteFrequency(c.root - 12), 0.22, Wave::Triangle, env);
  // The second note, on the third beat, is the middle interval: 4 for {0, 4, 7}, but 7 for {0, 4,
  // 7, 11}.
  AddTone(s, start + beat * 2, beat * 1.5, NoteFrequency(c.root - 12 + c.intervals[c.intervals.size() / 2]), 0.16,
          Wave::Triangle, env);
}

void Arpeggio(Stereo& s, double start, double beat, const Chord& c, std::uint32_t seed) {
  for (int step = 0; step < 8; ++step) {
    // The second half of the bar is an octave up. A triad {0, 4, 7} gives 0, 4, 7, 0, 16, 19, 12,
    // 16, while four intervals climb steadily.
    int tone = c.intervals[static_cast<std::size_t>(step) % c.intervals.size()] + (step >= 4 ? 12 : 0);
    AddPluck(s, start + step * beat / 2, NoteFrequency(c.root + 12 + tone), 0.12, 0.35, step % 2 ? 0.45 : -0.45,
             seed + static_cast<std::uint32_t>(step));
  }
}

void Percussion(Stereo& s, double start, double beat) {
  AddTone(s, start, 0.04, 110, 0.25, Wave::Sine, {0.002, 0.1, 0.1, 0.1}, 0, 55);
  // The noise hits fall halfway between the beats.
  for (int b = 0; b < 4; ++b)
    AddNoise(s, start + (b + 0.5) * beat, 0.01, 0.05, 9000, 7000, {0.001, 0.02, 0.1, 0.03},
             static_cast<std::uint32_t>(90 + b), 0.7);
}

}  // namespace

// The progression and the scale must not be empty, as both are indexed for every song that reaches
// the melody.
Stereo RenderSong(const SongDef& song) {
  double beat = 60.0 / song.bpm, bar = beat * 4;
  double tail = 2.5;
  // At 96 bpm a beat is 0.625 s and a bar 2.5 s, so 16 bars take 40 s; the tail adds room for what
  // rings on, and MakeLoopable is given the same length.
  Stereo s(bar * song.bars + tail);
  Noise choose(song.seed);
  int melodyIndex = static_cast<int>(song.scale.size() / 2);
  for (int b = 0; b < song.bars; ++b) {
    const Chord& c = song.progression[static_cast<std::size_t>(b) % song.progression.size()];
    double start = b * bar;
    Pad(s, start, bar, c);
    Bass(s, start, beat, c);
    if (b >= 2) Arpeggio(s, start, beat, c, song.seed * 31 + static_cast<std::uint32_t>(b));
    if (song.percussion && b >= 4) Percussion(s, start, beat);
    if (b < 4) continue;
    for (int q = 0; q < 8; ++q) {
      // A stepwise random walk over the scale reads as a melody, not as noise.
      if ((choose.Next() * 0.5f + 0.5f) > song.melodyDensity) continue;
      // A draw of 0.5 becomes 0.75, times 5 is 3.75, cut to 3, and minus 2 gives one step up. The
      // clamp below keeps the walk inside the scale. Adding or removing a draw from choose changes
      // all later notes.
      int move = static_cast<int>((choose.Next() * 0.5f + 0.5f) * 5) - 2;
      melodyIndex = std::clamp(melodyIndex + move, 0, static_cast<int>(song.scale.size()) - 1);
      AddBell(s, start + q * beat / 2, NoteFrequency(song.scale[static_cast<std::size_t>(melodyIndex)]), 0.1, 0.45,
              0.2 * choose.Next());
    }
  }
  AddDelay(s, beat * 0.75, 0.35, 0.3);
  MakeLoopable(s, tail);
  Normalize(s, 0.7);
  return s;
}

SongDef Meadow() {
  SongDef s;
  s.bpm = 96;
  s.progression = {{60, {0, 4, 7, 11}}, {67, {0, 4, 7}}, {69, {0, 3, 7, 10}}, {65, {0, 4, 7, 9}}};
  s.scale = {72, 74, 76, 79, 81, 84, 86, 88};
  s.seed = 3;
  return s;
}

SongDef Breeze() {
  SongDef s;
  s.bpm = 84;
  s.progression = {{62, {0, 3, 7, 10}}, {67, {0, 4, 7, 10}}, {60, {0, 4, 7, 11}}, {69, {0, 3, 7}}};
  s.scale = {72, 74, 77, 79, 81, 84, 86};
  s.seed = 11;
  s.melodyDensity = 0.4;
  return s;
}

SongDef Dusk() {
  SongDef s;
  s.bpm = 76;
  s.progression = {{57, {0, 3, 7, 10}}, {65, {0, 4, 7, 11}}, {60, {0, 4, 7}}, {67, {0, 4, 7, 10}}};
  s.scale = {69, 72, 74, 76, 79, 81, 84};
  s.seed = 29;
  s.melodyDensity = 0.35;
  s.percussion = false;
  return s;
}

}  // namespace Synth
