#pragma once
// The sound device behind the world's audio system: the desktop's SDL_mixer device or the page's
// Web Audio. --mute keeps the silent backend.
#include "app/lawnslide/Options.h"
#include "engine/core/World.h"

namespace App {

void InstallAudio(Engine::World& world, const Options& options);

}  // namespace App
