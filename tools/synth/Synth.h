#pragma once
// A small deterministic synthesiser for the game's sounds and music: oscillators, envelopes,
// plucked strings, filtered noise and a stereo delay, rendered into float buffers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 44100;

struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(double seconds = 0);
  std::size_t Frames() const { return left.size(); }
  void Resize(std::size_t frames);
};

// Attack, decay, sustain level, release (seconds); value at time t of a note held for `hold` s.
struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.2;
  double At(double t, double hold) const;
};

enum class Wave { Sine, Triangle, Square, Saw };

double NoteFrequency(int midiNote);
double Oscillator(Wave wave, double phase);  // phase in cycles

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : state(seed ? seed : 1) {}
  float Next();

 private:
  std::uint32_t state;
};

// One-pole low-pass filter.
class LowPass {
 public:
  void SetCutoff(double hz);
  float Process(float x);

 private:
  double a = 1, y = 0;
};

// State-variable band-pass (two poles, unity gain at the centre): noise through it keeps its
// pitch, where a one-pole pair lets hiss through to the top of the spectrum.
class BandPass {
 public:
  void Set(double hz, double q);
  float Process(float x);

 private:
  double k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

// Adds a tone to out at `start` seconds; pan −1 (left) … 1 (right).
void AddTone(Stereo& out, double start, double hold, double frequency, double gain, Wave wave, const Envelope& env,
             double pan = 0, double glideTo = 0);
// Bell/marimba-like tone: a few decaying partials.
void AddBell(Stereo& out, double start, double frequency, double gain, double decay, double pan = 0);
// Karplus–Strong plucked string.
void AddPluck(Stereo& out, double start, double frequency, double gain, double decay, double pan = 0,
              std::uint32_t seed = 7);
// Band-limited noise burst (the band's centre sweeps from `fromHz` to `toHz`; q sets its width).
void AddNoise(Stereo& out, double start, double length, double gain, double fromHz, double toHz, const Envelope& env,
              std::uint32_t seed = 3, double q = 1.0);

void AddDelay(Stereo& buffer, double seconds, double feedback, double mix);
void Normalize(Stereo& buffer, double peak);
// The last `seconds` are mixed into the start so the buffer loops without a click.
void MakeLoopable(Stereo& buffer, double seconds);
// Short fades at both ends, so no sound starts or stops with a click (also when cut short).
void FadeEdges(Stereo& buffer, double inSeconds, double outSeconds);

// 16-bit PCM stereo WAV; throws std::runtime_error on failure.
void WriteWav(const std::filesystem::path& path, const Stereo& buffer);

}  // namespace Synth
