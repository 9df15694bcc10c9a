#pragma once
// A peak limiter for the final mix: whenever a frame would go over the ceiling, the gain drops at
// once so that it lands on the ceiling, then recovers smoothly. Sounds that add up over full
// scale get briefly quieter instead of clipping; a mix that stays under the ceiling is untouched.
#include <cstddef>

namespace Engine {

class Limiter {
 public:
  explicit Limiter(int frequency, float ceiling = 0.98f, float releaseSeconds = 0.15f);
  // In place, over interleaved frames.
  void Process(float* samples, std::size_t frames, int channels);
  float Gain() const { return gain; }

 private:
  float ceiling;
  float recovery;  // share of the way back to 1 per frame
  float gain = 1.0f;
};

}  // namespace Engine
