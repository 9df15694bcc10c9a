#pragma once
// Easing curves: Robert Penner's equations over normalised time t in [0, 1]. Every curve gives 0
// at t = 0 and 1 at t = 1; Back and Elastic leave [0, 1] on the way (so values are interpolated
// unclamped).
namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween has until SetEase changes it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves pull past their ends (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;

// The eased fraction for t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace Engine
