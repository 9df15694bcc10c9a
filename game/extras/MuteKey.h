#pragma once
// MuteKey: the M key mutes or unmutes sound and music (VolumeControls::ToggleMute). It also puts
// the stored music volume on the music when its scene starts. It sits on the music object, which
// lasts across scenes.
#include "engine/core/Component.h"

namespace SoundAndMusicTools {

class MuteKey : public Engine::Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace SoundAndMusicTools
