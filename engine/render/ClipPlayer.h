#pragma once
// ClipPlayer: the play head of one clip — advances its time, calls the events passed over and
// writes the clip's values. Shared by Animator states and the Animation component.
#include <memory>

#include "engine/render/AnimationClip.h"

namespace Engine {

class ClipPlayer {
 public:
  void Start(std::shared_ptr<const AnimationClip> clip, float startTime = 0);
  void Reset() { clip.reset(); }
  // Advances by seconds, firing events on the way, then samples. Returns false once a
  // non-looping clip has reached its end (its last values stay written).
  bool Advance(GameObject& root, float seconds);
  const AnimationClip* Clip() const { return clip.get(); }
  float Time() const { return time; }
  // 0..1 per pass; grows past 1 for looping clips (1.5 = half-way through the second pass).
  float NormalizedTime() const;
  bool Finished() const;

 private:
  void FireBetween(GameObject& root, float from, float to) const;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;
  bool fresh = false;  // events at the start time still owed
};

}  // namespace Engine
