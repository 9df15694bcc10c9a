#pragma once
// How a placed (3D) voice sounds from where the listener stands: a gain for its distance and a
// stereo pan for its side. Full volume within minDistance, then the gain falls as
// minDistance / distance up to maxDistance, where it stays. The pan is the side of the source
// seen along the listener's right axis. spatialBlend mixes between this and the unplaced sound
// (gain 1, centred).
#include <optional>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

struct SpatialMix {
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left … 1 right
};

struct StereoGains {
  float left = 1.0f;
  float right = 1.0f;
};

SpatialMix Spatialize(const VoiceParams& params, const std::optional<ListenerPose>& listener);
// Centre gives both sides in full; a hard pan silences the other side (power kept constant on the way).
StereoGains PanGains(float pan);

}  // namespace Engine
