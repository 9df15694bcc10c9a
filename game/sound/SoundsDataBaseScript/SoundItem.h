#pragma once
// One named sound of the sound library: the lookup name, its clip and whether a 2D playback
// repeats it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace SoundAndMusicTools::SoundsDataBaseScript {

struct SoundItem {
  std::string Name;
  Engine::Ref<Engine::AudioClip> Audio;
  bool IsLoop = false;
};

}  // namespace SoundAndMusicTools::SoundsDataBaseScript
