/*
 * Scales whole frames by one running gain, which carries over between Process calls.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Limiter::Limiter(int frequency, float ceiling, float releaseSeconds)
    : ceiling(ceiling),
      recovery(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(frequency)))) {}

void Limiter::Process(float* samples, std::size_t frames, int channels) {
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    // With ceiling 0.98, a peak of 1.96 sets the gain to 0.5.
    if (peak * gain > ceiling) gain = ceiling / peak;
    for (int c = 0; c < channels; ++c) frame[c] *= gain;
    gain += (1.0f - gain) * recovery;
  }
}

}  // namespace Engine
