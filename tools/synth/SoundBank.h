#pragma once
// Every sound and music track the game ships, rendered by name.
#include <string>
#include <vector>

#include "tools/synth/Synth.h"

namespace Synth {

struct SoundSpec {
  std::string name;
  bool music;
};

const std::vector<SoundSpec>& SoundBank();
// Throws std::invalid_argument for an unknown name.
Stereo RenderSound(const std::string& name);

}  // namespace Synth
