#pragma once
// Sound3DItem: one source of the sound controller's 3D pool. Play puts it to work for a given
// time (real time), after which StopPlay ends the playback and tells the controller, through
// PlaySoundIsStoppedEvent, to take the source back under "Parent 3D". HardStop ends it at once
// without letting the old timer fire later.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace SoundAndMusicTools::SoundControllerAsset {

class Sound3DItem : public Engine::Component {
 public:
  // Raised once when a playback ends, with the item's own transform; emptied afterwards.
  Engine::Event<Engine::Transform*> PlaySoundIsStoppedEvent;

  void Init();  // takes its object's audio source
  void Play(Engine::AudioClip* clip, float playTime);
  void StopPlay();
  void HardStop();
  bool IsPlaying() const { return isPlaying; }
  // Applies the stored sound volume; the value passed is not used.
  void SetVolume(float value);
  Engine::AudioSource* Source() const { return source.Get(); }

 private:
  Engine::Ref<Engine::AudioSource> source;
  bool isPlaying = false;
  Engine::Tween tweenPlay;
};

}  // namespace SoundAndMusicTools::SoundControllerAsset
