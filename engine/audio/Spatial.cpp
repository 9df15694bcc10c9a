/*
 * Turns a voice's place and the listener's pose into a gain and a pan, and a pan into left and
 * right gains. Without a listener or any spatial blend the sound stays unplaced.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

SpatialMix Spatialize(const VoiceParams& params, const std::optional<ListenerPose>& listener) {
  float blend = std::clamp(params.spatialBlend, 0.0f, 1.0f);
  if (blend <= 0.0f || !listener) return {};
  Vector3 offset = params.position - listener->position;
  float distance = offset.Magnitude();
  float minDistance = std::max(params.minDistance, 1e-3f);
  float maxDistance = std::max(params.maxDistance, minDistance);
  // With minDistance 1, maxDistance 10 and a distance of 4 this gives 0.25; a blend of 0.5 then
  // returns 0.625. The floor on minDistance keeps the divisor above zero.
  float gain = minDistance / std::clamp(distance, minDistance, maxDistance);
  float side = distance > 1e-5f ? Vector3::Dot(offset / distance, listener->right.Normalized()) : 0.0f;
  return {1.0f + (gain - 1.0f) * blend, std::clamp(side, -1.0f, 1.0f) * blend};
}

StereoGains PanGains(float pan) {
  // Maps -1…1 to 0…π/2. Pan 0.5 gives about 0.54 left, and the right side's 1.31 is capped at 1.
  double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4;
  // Equal power scaled by √2, so the centre is the unpanned sound.
  auto side = [](double g) { return static_cast<float>(std::min(1.0, g * std::numbers::sqrt2)); };
  return {side(std::cos(angle)), side(std::sin(angle))};
}

}  // namespace Engine
