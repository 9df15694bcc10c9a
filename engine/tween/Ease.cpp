/*
 * Maps a progress value to an eased one. Most curves are written once as an "in" shape, from which
 * Out and InOut derive the other forms; a few, such as OutSine and OutBounce, have their own
 * formula. EaseValue clamps its input first, so the helpers work on 0 to 1, but back and elastic
 * results may still leave that range.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

// In, Out and InOut forms built from one "in" curve, as the equations define them.
template <class In>
float Out(In in, float t) {
  // Turns the curve half a turn about (0.5, 0.5): for t squared, t = 0.25 gives 1 - 0.5625 =
  // 0.4375.
  return 1 - in(1 - t);
}
template <class In>
float InOut(In in, float t) {
  // Each half plays the curve at double speed and half height. The halves meet at 0.5 provided
  // in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
  float v = 1;
  for (int i = 0; i < n; ++i) v *= t;
  return v;
}

// The formula alone gives 2^-10 at t = 0, so the start is pinned to 0.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative while t is below s / (s + 1), which is the pull backwards, and 1 at t = 1 whatever s
// is.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// Elastic with amplitude 1 and the given period (0.3 of the duration, 0.45 for InOut).
float InElastic(float t, float period) {
  // The ends are returned exactly, as the formula leaves a small remainder at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // A quarter period of shift puts the sine at -1 when t = 1, so the curve arrives at 1.
  float s = period / 4;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / period);
}

float OutBounce(float t) {
  // Four parabolas that meet at height 1. Since d * d equals n, the first reaches 1 at t = 1 / d;
  // the next ones dip to 0.75, 0.9375 and 0.984375.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto pow = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto sine = [](float x) { return 1 - std::cos(x * kHalfPi); };
  auto back = [](float x) { return InBack(x, kBackOvershoot); };
  // InOutBack uses a larger overshoot so each half overshoots as much as InBack does.
  auto backInOut = [](float x) { return InBack(x, kBackOvershoot * 1.525f); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return pow(2)(t);
    case Ease::OutQuad:
      return Out(pow(2), t);
    case Ease::InOutQuad:
      return InOut(pow(2), t);
    case Ease::InCubic:
      return pow(3)(t);
    case Ease::OutCubic:
      return Out(pow(3), t);
    case Ease::InOutCubic:
      return InOut(pow(3), t);
    case Ease::InQuart:
      return pow(4)(t);
    case Ease::OutQuart:
      return Out(pow(4), t);
    case Ease::InOutQuart:
      return InOut(pow(4), t);
    case Ease::InQuint:
      return pow(5)(t);
    case Ease::OutQuint:
      return Out(pow(5), t);
    case Ease::InOutQuint:
      return InOut(pow(5), t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(InExpo, t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(InCirc, t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InElastic:
      return InElastic(t, 0.3f);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t, 0.3f);
    case Ease::InOutElastic:
      return InOut([](float x) { return InElastic(x, 0.45f); }, t);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(back, t);
    case Ease::InOutBack:
      return InOut(backInOut, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached only by a value that has no case above, which is treated as linear.
  return t;
}

}  // namespace Engine
