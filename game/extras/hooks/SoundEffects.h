#pragma once
// How the game's components play their effects: through the sound controller, at the player's
// sound volume. Nothing is played once the application is quitting (objects going away then
// must not bring a controller back).
#include <string>

#include "engine/core/Transform.h"

namespace SoundAndMusicTools::Hooks {

void PlayEffect(const std::string& name);
// From a 3D source placed on `at`, for the clip's length.
void PlayEffectAt(const std::string& name, Engine::Transform& at);

}  // namespace SoundAndMusicTools::Hooks
