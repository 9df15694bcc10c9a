/*
 * Moves a play head through one clip: Advance fires the events passed over, then samples the clip
 * at the wrapped time. The stored time is not wrapped, so finished passes can be counted from it.
 */
#include "engine/render/ClipPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
bool Loops(const AnimationClip& clip) { return clip.wrapMode == WrapMode::Loop || clip.wrapMode == WrapMode::PingPong; }
}  // namespace

void ClipPlayer::Start(std::shared_ptr<const AnimationClip> value, float startTime) {
  clip = std::move(value);
  time = startTime;
  fresh = true;
}

float ClipPlayer::NormalizedTime() const {
  if (!clip || clip->length() <= 0) return 1;
  return time / clip->length();
}

bool ClipPlayer::Finished() const { return clip && !Loops(*clip) && time >= clip->length(); }

void ClipPlayer::FireBetween(GameObject& root, float from, float to) const {
  float length = clip->length();
  if (!Loops(*clip) || length <= 0) {
    clip->FireEvents(root, from, std::min(to, length));
    return;
  }
  // One call per pass the step touched, in clip time.
  auto first = static_cast<long>(std::floor(std::max(from, 0.0f) / length));
  auto last = static_cast<long>(std::floor(to / length));
  // With length 2, a step from 1.5 to 4.5 makes three calls: 1.5 to 2, -0.5 to 2 and -2.5 to 0.5.
  for (long pass = first; pass <= last; ++pass) {
    float offset = static_cast<float>(pass) * length;
    clip->FireEvents(root, from - offset, std::min(to - offset, length));
  }
}

bool ClipPlayer::Advance(GameObject& root, float seconds) {
  if (!clip) return false;
  auto keep = clip;  // an event may start another clip on this player
  bool wasFinished = Finished() && !fresh;
  // Backing up slightly brings events at exactly the start time into the first step.
  float from = fresh ? time - 1e-6f : time;
  fresh = false;
  time += std::max(0.0f, seconds);
  if (!wasFinished) FireBetween(root, from, time);
  // An event may have called Reset. If it called Start, the new clip is sampled instead.
  if (!clip) return false;
  clip->Sample(root, clip->WrapTime(time));
  return !Finished();
}

}  // namespace Engine
