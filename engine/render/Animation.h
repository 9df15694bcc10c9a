#pragma once
// Animation: the simple clip player — a default clip and a list of named clips, one playing at a
// time on game time. With playAutomatically the default clip starts whenever it is enabled. A
// clip played Once stops at its end with its last values in place; Loop and PingPong play until
// stopped.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ClipPlayer.h"

namespace Engine {

class Animation : public Component {
 public:
  std::shared_ptr<const AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  bool playAutomatically = true;

  // From the start; false (and nothing plays) when there is no such clip.
  bool Play();
  bool Play(const std::string& clipName);
  void Stop();
  // Back to the start of the playing clip, values included.
  void Rewind();
  bool isPlaying() const { return playing; }
  bool IsPlaying(const std::string& clipName) const;
  void Tick(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Start(std::shared_ptr<const AnimationClip> chosen);
  ClipPlayer player;
  std::shared_ptr<const AnimationClip> current;
  bool playing = false;
};

}  // namespace Engine
