/*
 * Supplies the sound code with its templates and volumes, taken from a settings asset and the
 * player's store. The asset reference and both cached volumes sit in one State per world. Reads go
 * through a cache that counts as unread while below 0, and the setters update cache and store
 * together.
 */
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/save/storage/SPlayerPrefs.h"

namespace SoundAndMusicTools::SoundControllerAsset {
using CoreScripts::Saves::SPlayerPrefs;

SoundAndMusicSettings::State& SoundAndMusicSettings::S() { return Engine::World::Current().Service<State>(); }

SoundAndMusicSettings* SoundAndMusicSettings::Instance() {
  State& s = S();
  if (!s.instance) {
    s.instance = Engine::Resources::Load<SoundAndMusicSettings>(AssetName);
    if (!s.instance) Engine::Log::Error("Can't find {}!", AssetName);
  }
  return s.instance.Get();
}

const Engine::Template* SoundAndMusicSettings::GetPrefabOfSoundController() {
  SoundAndMusicSettings* settings = Instance();
  // Without the asset there is no template, so callers have to handle null.
  return settings ? settings->PrefabOfSoundController : nullptr;
}

const Engine::Template* SoundAndMusicSettings::GetPrefabOfTapSourceSingleton() {
  SoundAndMusicSettings* settings = Instance();
  return settings ? settings->PrefabOfTapSourceSingleton : nullptr;
}

float SoundAndMusicSettings::GetSoundVolumeMax() {
  SoundAndMusicSettings* settings = Instance();
  return settings ? settings->SoundVolumeMax : 1.0f;
}

float SoundAndMusicSettings::GetMusicVolumeMax() {
  SoundAndMusicSettings* settings = Instance();
  return settings ? settings->MusicVolumeMax : 1.0f;
}

// A negative stored value leaves the cache unread, so it is read again next time.
float SoundAndMusicSettings::Read(float& cache, const char* key, float fallback) {
  // A stored volume of 0 is not below 0, so silence is cached like other volumes.
  if (cache < 0) cache = SPlayerPrefs::GetFloat(key, fallback);
  return cache;
}

// The fallback is worked out before Read runs, so the asset is looked up on each call, even when
// the volume is already cached.
float SoundAndMusicSettings::SoundVolume() { return Read(S().soundVolume, SoundVolumeKey, GetSoundVolumeMax()); }

void SoundAndMusicSettings::SetSoundVolume(float value) {
  // A value below 0 would mark the cache as unread and send the next read to the store.
  S().soundVolume = value;
  SPlayerPrefs::SetFloat(SoundVolumeKey, value);
}

float SoundAndMusicSettings::MusicVolume() { return Read(S().musicVolume, MusicVolumeKey, GetMusicVolumeMax()); }

void SoundAndMusicSettings::SetMusicVolume(float value) {
  S().musicVolume = value;
  SPlayerPrefs::SetFloat(MusicVolumeKey, value);
}

}  // namespace SoundAndMusicTools::SoundControllerAsset
