/*
 * Feeds interleaved stereo sine waves through the limiter and measures the peaks that come out.
 * The limiter works in place and carries its gain from one Process call to the next, which the
 * recovery test relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Limiter.h"

namespace {

// The right channel is the left one negated, so the result holds 2 * frames samples.
std::vector<float> Sine(float amplitude, int frames) {
  std::vector<float> s;
  for (int i = 0; i < frames; ++i) {
    float v = amplitude * std::sin(static_cast<float>(i) * 0.3f);
    s.push_back(v);
    s.push_back(-v);
  }
  return s;
}

// The start index counts samples, not frames: 1600 means frame 800 of a stereo buffer.
float Peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0;
  for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

TEST(LimiterTest, AMixUnderTheCeilingPassesUntouched) {
  Engine::Limiter limiter(1000);
  std::vector<float> quiet = Sine(0.5f, 500), original = quiet;
  limiter.Process(quiet.data(), 500, 2);
  EXPECT_EQ(quiet, original);
}

TEST(LimiterTest, PeaksOverFullScaleLandOnTheCeilingAndTheGainComesBack) {
  Engine::Limiter limiter(1000, 0.98f, 0.1f);
  std::vector<float> loud = Sine(1.6f, 200);
  limiter.Process(loud.data(), 200, 2);
  // The whole buffer is checked, so even the first loud peak must already be held down, from 1.6
  // to 0.98.
  EXPECT_LE(Peak(loud), 0.98f + 1e-6f);
  EXPECT_GT(Peak(loud, 200), 0.9f);  // limited, not muted
  std::vector<float> after = Sine(0.5f, 1000);
  limiter.Process(after.data(), 1000, 2);
  EXPECT_NEAR(limiter.Gain(), 1.0f, 1e-3);
  EXPECT_NEAR(Peak(after, 1600), 0.5f, 0.01f);  // a second later the quiet part is whole again
}

}  // namespace
