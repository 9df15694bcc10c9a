/*
 * Both functions drop an empty name, so a component can have no sound for an event, and both do
 * nothing once the world's application has been told it is quitting.
 */
#include "game/extras/hooks/SoundEffects.h"

#include "engine/core/World.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "game/sound/SoundControllerAsset/SoundController.h"
#include "game/sound/SoundsDataBaseScript/SoundsList.h"

namespace SoundAndMusicTools::Hooks {
using SoundControllerAsset::SoundAndMusicSettings;
using SoundControllerAsset::SoundController;

namespace {

bool Quitting() { return Engine::World::Current().App().quitNotified; }

}  // namespace

void PlayEffect(const std::string& name) {
  if (name.empty() || Quitting()) return;
  SoundController::Play2D(name, SoundAndMusicSettings::SoundVolume());
}

void PlayEffectAt(const std::string& name, Engine::Transform& at) {
  // Unlike PlayEffect, this also needs a sound controller to exist already.
  if (name.empty() || Quitting() || !SoundController::Current()) return;
  const auto* item = SoundsDataBaseScript::SoundsList::Get(name);
  // An unknown name or an entry without a clip gives length 0.
  float length = item && item->Audio ? item->Audio->length() : 0.0f;
  SoundController::Play3D(name, length, &at, Engine::Vector3::Zero());
}

}  // namespace SoundAndMusicTools::Hooks
