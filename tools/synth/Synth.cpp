/*
 * Builds sounds by addition: the Add functions convert seconds to frames, compute one sample at a
 * time and sum it through Mix into a buffer the caller has already sized. Delay, looping,
 * normalising and fading then rework that whole buffer in place. Layers may pile up beyond 1,
 * since only WriteWav clamps, so a peak set by Normalize holds only if no layer follows it.
 * Generator and filter state is local to each call, which keeps results repeatable.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Synth {
namespace {
constexpr double kPi = 3.14159265358979323846;

std::size_t ToFrame(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate); }

// Frames past the end are dropped, so a note's tail may overrun the buffer. Pan 0 gives an angle
// of pi/4 and about 0.707 on both sides; pan -1 gives left only.
void Mix(Stereo& out, std::size_t frame, double sample, double pan) {
  if (frame >= out.Frames()) return;
  double angle = (pan + 1) * kPi / 4;  // constant-power pan
  out.left[frame] += static_cast<float>(sample * std::cos(angle));
  out.right[frame] += static_cast<float>(sample * std::sin(angle));
}

void WriteLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

Stereo::Stereo(double seconds) { Resize(ToFrame(seconds)); }

// Both channels must change together because Frames() looks only at the left one. Growing appends
// silence and keeps what is there.
void Stereo::Resize(std::size_t frames) {
  left.resize(frames, 0.0f);
  right.resize(frames, 0.0f);
}

double Envelope::At(double t, double hold) const {
  if (t < 0) return 0;
  double level;
  if (t < attack)
    level = t / attack;
  else if (t < attack + decay)
    level = 1 - (1 - sustain) * (t - attack) / decay;
  else
    level = sustain;
  // Release scales the level the curve has at t, so a note let go early still fades to zero. With
  // the defaults and a hold of 1 s, t = 1.1 gives 0.7 * 0.5 = 0.35.
  if (t > hold) level *= std::max(0.0, 1 - (t - hold) / release);
  return level;
}

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double Oscillator(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Triangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square:
      return p < 0.5 ? 1 : -1;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// These shifts never turn a nonzero state into zero, while zero would repeat forever; that is why
// the constructor replaces seed 0.
float Noise::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

void LowPass::SetCutoff(double hz) {
  double rc = 1.0 / (2 * kPi * std::max(hz, 1.0));
  double dt = 1.0 / kSampleRate;
  a = dt / (rc + dt);
}

float LowPass::Process(float x) {
  y += a * (x - y);
  return static_cast<float>(y);
}

// The clamp keeps the tangent's argument below pi/2, where it would blow up. Only coefficients
// change here, not the filter's memory, so AddNoise can retune on every sample without restarting
// the filter.
void BandPass::Set(double hz, double q) {
  double g = std::tan(kPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate);
  k = 1.0 / std::max(q, 0.05);
  a1 = 1.0 / (1.0 + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

float BandPass::Process(float x) {
  double v3 = x - ic2;
  double v1 = a1 * ic1 + a2 * v3;
  double v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2 * v1 - ic1;
  ic2 = 2 * v2 - ic2;
  return static_cast<float>(k * v1);
}

void AddTone(Stereo& out, double start, double hold, double frequency, double gain, Wave wave, const Envelope& env,
             double pan, double glideTo) {
  std::size_t first = ToFrame(start), count = ToFrame(hold + env.release);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The glide is exponential, so equal times cover equal musical intervals: 200 to 800 Hz passes
    // 400 Hz halfway through the hold. The target pitch then lasts through the release.
    double f =
        glideTo > 0 ? frequency * std::pow(glideTo / frequency, std::min(1.0, t / std::max(hold, 1e-3))) : frequency;
    // Summing the phase step by step keeps the wave continuous while f changes; computing it as f
    // * t would bend the pitch wrongly during a glide.
    phase += f / kSampleRate;
    Mix(out, first + i, gain * env.At(t, hold) * Oscillator(wave, phase), pan);
  }
}

void AddBell(Stereo& out, double start, double frequency, double gain, double decay, double pan) {
  const double partials[][2] = {{1, 1}, {2.0, 0.35}, {3.01, 0.12}, {4.2, 0.06}};
  std::size_t first = ToFrame(start), count = ToFrame(decay * 5);
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double s = 0;
    // Higher partials die faster because their ratio also multiplies the decay rate. The
    // fundamental is down to e^-5, under 1%, when the loop ends.
    for (auto& p : partials) s += p[1] * std::sin(2 * kPi * frequency * p[0] * t) * std::exp(-t * p[0] / decay);
    double attack = std::min(1.0, t / 0.004);
    Mix(out, first + i, gain * attack * s, pan);
  }
}

void AddPluck(Stereo& out, double start, double frequency, double gain, double decay, double pan, std::uint32_t seed) {
  // The ring holds one cycle, cut to whole frames: 440 Hz gives 100 frames, which sounds near 441
  // Hz.
  std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / frequency));
  std::vector<float> ring(period);
  Noise noise(seed);
  LowPass soften;
  soften.SetCutoff(frequency * 6);
  for (float& v : ring) v = soften.Process(noise.Next());
  std::size_t first = ToFrame(start), count = ToFrame(decay * 4);
  // Each ring slot is damped about `frequency` times a second, so this factor alone compounds to
  // 1/e after `decay` seconds. The averaging below takes high frequencies away sooner.
  double damping = std::exp(-1.0 / (decay * frequency));
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t k = i % period;
    float next = ring[(k + 1) % period];
    float value = ring[k];
    ring[k] = static_cast<float>(0.5 * (value + next) * damping);
    Mix(out, first + i, gain * value, pan);
  }
}

void AddNoise(Stereo& out, double start, double length, double gain, double fromHz, double toHz, const Envelope& env,
              std::uint32_t seed, double q) {
  Noise noise(seed);
  BandPass band;
  std::size_t first = ToFrame(start), count = ToFrame(length + env.release);
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double k = std::min(1.0, t / std::max(length, 1e-3));
    band.Set(fromHz * std::pow(toHz / fromHz, k), q);
    Mix(out, first + i, gain * env.At(t, length) * band.Process(noise.Next()) * 2.5, 0);
  }
}

void AddDelay(Stereo& buffer, double seconds, double feedback, double mix) {
  std::size_t d = std::max<std::size_t>(1, ToFrame(seconds));
  std::vector<float> l = buffer.left, r = buffer.right;
  // Reading the copies that are being written makes echoes feed further echoes. With d at least 1,
  // frame i - d is already finished on both sides.
  for (std::size_t i = d; i < buffer.Frames(); ++i) {
    // Ping-pong: each echo crosses to the other side.
    l[i] += static_cast<float>(feedback * r[i - d]);
    r[i] += static_cast<float>(feedback * l[i - d]);
  }
  for (std::size_t i = 0; i < buffer.Frames(); ++i) {
    buffer.left[i] = static_cast<float>(buffer.left[i] * (1 - mix) + l[i] * mix);
    buffer.right[i] = static_cast<float>(buffer.right[i] * (1 - mix) + r[i] * mix);
  }
}

void Normalize(Stereo& buffer, double peak) {
  // The small floor avoids dividing by zero on a silent buffer.
  float max = 1e-6f;
  for (std::size_t i = 0; i < buffer.Frames(); ++i)
    max = std::max({max, std::abs(buffer.left[i]), std::abs(buffer.right[i])});
  float scale = static_cast<float>(peak / max);
  for (std::size_t i = 0; i < buffer.Frames(); ++i) {
    buffer.left[i] *= scale;
    buffer.right[i] *= scale;
  }
}

void MakeLoopable(Stereo& buffer, double seconds) {
  // Limiting the tail to half keeps source and target from overlapping. A 10 s buffer with a 2 s
  // tail becomes 8 s long, and its last frame leads into the old frame 8 s, now mixed in at the
  // start.
  std::size_t tail = std::min(ToFrame(seconds), buffer.Frames() / 2);
  std::size_t body = buffer.Frames() - tail;
  for (std::size_t i = 0; i < tail; ++i) {
    buffer.left[i] += buffer.left[body + i];
    buffer.right[i] += buffer.right[body + i];
  }
  buffer.Resize(body);
}

void FadeEdges(Stereo& buffer, double inSeconds, double outSeconds) {
  std::size_t frames = buffer.Frames();
  // Fades are cut to the buffer's length, and in short sounds they may overlap and multiply. A
  // zero length skips its loop, so nothing divides by zero.
  std::size_t in = std::min(ToFrame(inSeconds), frames), out = std::min(ToFrame(outSeconds), frames);
  for (std::size_t i = 0; i < in; ++i) {
    auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(in));
    buffer.left[i] *= g;
    buffer.right[i] *= g;
  }
  for (std::size_t i = 0; i < out; ++i) {
    auto g = static_cast<float>(static_cast<double>(i) / static_cast<double>(out));
    buffer.left[frames - 1 - i] *= g;
    buffer.right[frames - 1 - i] *= g;
  }
}

void WriteWav(const std::filesystem::path& path, const Stereo& buffer) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  std::uint32_t frames = static_cast<std::uint32_t>(buffer.Frames());
  std::uint32_t dataBytes = frames * 4;
  out.write("RIFF", 4);
  // The RIFF size leaves out the 8 bytes up to and including this field: 36 remaining header bytes
  // plus the samples.
  WriteLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  WriteLe(out, 16, 4);
  WriteLe(out, 1, 2);  // PCM
  WriteLe(out, 2, 2);
  WriteLe(out, kSampleRate, 4);
  WriteLe(out, kSampleRate * 4, 4);
  WriteLe(out, 4, 2);
  WriteLe(out, 16, 2);
  out.write("data", 4);
  WriteLe(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    for (float v : {buffer.left[i], buffer.right[i]}) {
      // Clamping first keeps loud peaks from wrapping round to the opposite sign; 1.0 becomes
      // 32767 and -1.0 becomes -32767.
      auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
      WriteLe(out, static_cast<std::uint16_t>(s), 2);
    }
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Synth
