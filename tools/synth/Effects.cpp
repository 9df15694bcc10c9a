// Short effects: each is a few layered primitives, kept soft so they never tire the ear.
#include "tools/synth/Effects.h"

namespace Synth {

// Two layers start together at time 0, a noise burst and a quiet sine. Noise layers take a
// constant seed, 11 here, and each effect uses different ones.
Stereo GrassCut() {
  Stereo s(0.12);
  AddNoise(s, 0, 0.03, 0.35, 6000, 2500, {0.002, 0.02, 0.3, 0.05}, 11, 1.8);
  AddTone(s, 0, 0.02, 1760, 0.12, Wave::Sine, {0.001, 0.02, 0.2, 0.04}, 0.1, 1500);
  return s;
}

Stereo RunStart() {
  Stereo s(0.35);
  AddNoise(s, 0, 0.18, 0.5, 400, 3000, {0.03, 0.1, 0.5, 0.12}, 21, 1.4);
  AddTone(s, 0, 0.12, 330, 0.12, Wave::Triangle, {0.01, 0.08, 0.4, 0.1}, 0, 520);
  return s;
}

Stereo StopBump() {
  Stereo s(0.3);
  AddTone(s, 0, 0.05, 130, 0.5, Wave::Sine, {0.002, 0.08, 0.2, 0.12}, 0, 70);
  AddNoise(s, 0, 0.015, 0.3, 1500, 600, {0.001, 0.01, 0.2, 0.03}, 31, 1.0);
  return s;
}

// Four bells enter 0.11 seconds apart, at 0, 0.11, 0.22 and 0.33, each doubled by a pluck 12
// semitones lower. The held chord and the high bell follow at 0.5, once the run is complete.
Stereo WinFanfare() {
  Stereo s(2.4);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // The last argument moves from -0.3 to 0.3 over the four notes, while that of the pluck moves
    // the other way, from 0.2 to -0.1.
    AddBell(s, i * 0.11, NoteFrequency(notes[i]), 0.35, 0.5, -0.3 + 0.2 * i);
    AddPluck(s, i * 0.11, NoteFrequency(notes[i] - 12), 0.25, 0.4, 0.2 - 0.1 * i, 40 + static_cast<unsigned>(i));
  }
  for (int n : {60, 64, 67, 72}) AddTone(s, 0.5, 0.9, NoteFrequency(n), 0.08, Wave::Triangle, {0.05, 0.3, 0.6, 0.6});
  AddBell(s, 0.5, NoteFrequency(88), 0.2, 0.7, 0.4);
  AddDelay(s, 0.18, 0.3, 0.35);
  // Comes after the delay, because the echoes change the peak level.
  Normalize(s, 0.55);  // it plays over the music
  return s;
}

// The tone goes from 520 up to 880, and PopupClose goes from 820 down to 440 as its counterpart.
Stereo PopupOpen() {
  Stereo s(0.42);  // room for the bell to ring out
  AddTone(s, 0, 0.1, 520, 0.4, Wave::Sine, {0.005, 0.06, 0.5, 0.1}, -0.1, 880);
  AddBell(s, 0.06, 1320, 0.12, 0.12, 0.2);
  return s;
}

Stereo PopupClose() {
  Stereo s(0.3);
  AddTone(s, 0, 0.1, 820, 0.35, Wave::Sine, {0.005, 0.06, 0.5, 0.1}, 0.1, 440);
  return s;
}

Stereo ButtonTap() {
  Stereo s(0.12);
  AddTone(s, 0, 0.015, 1250, 0.5, Wave::Sine, {0.001, 0.02, 0.1, 0.04}, 0, 900);
  AddNoise(s, 0, 0.008, 0.15, 5000, 3000, {0.0005, 0.005, 0.1, 0.01}, 51, 1.5);
  return s;
}

}  // namespace Synth
