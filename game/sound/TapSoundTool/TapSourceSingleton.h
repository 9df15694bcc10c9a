#pragma once
// TapSourceSingleton: the audio source that plays the user interface's tap sound. Init copies its
// template from SoundAndMusicSettings (the copy carries the source and its clip) and keeps the
// copy across scene loads; each call makes another copy, so call it once (TapSound does, before
// the first tap).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace SoundAndMusicTools::TapSoundTool {

class TapSourceSingleton : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> source;

  static TapSourceSingleton* current();
  static void Init();
  // At the stored sound volume, from the start of the clip.
  static void PlayTap();

 private:
  struct State {
    Engine::Ref<TapSourceSingleton> current;
  };
  static State& S();
};

}  // namespace SoundAndMusicTools::TapSoundTool
