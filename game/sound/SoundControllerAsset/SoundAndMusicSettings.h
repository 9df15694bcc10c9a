#pragma once
// SoundAndMusicSettings: the settings asset "SoundAndMusicSettings" — the templates of the sound
// controller and of the tap-sound source, the default volumes, and the player's sound and music
// volumes, kept in the encrypted store under "SoundVolume" and "MusicVolume". A stored volume is
// read once per world and then served from a cache; setting one writes it through at once.
#include <string>

#include "engine/core/Resources.h"

namespace SoundAndMusicTools::SoundControllerAsset {

class SoundAndMusicSettings : public Engine::ScriptableObject {
 public:
  static constexpr const char* AssetName = "SoundAndMusicSettings";
  static constexpr const char* SoundVolumeKey = "SoundVolume";
  static constexpr const char* MusicVolumeKey = "MusicVolume";

  const Engine::Template* PrefabOfSoundController = nullptr;
  const Engine::Template* PrefabOfTapSourceSingleton = nullptr;
  float SoundVolumeMax = 1.0f;
  float MusicVolumeMax = 1.0f;

  // Loaded on first use, and again at each use while it is missing (logged).
  static SoundAndMusicSettings* Instance();
  static const Engine::Template* GetPrefabOfSoundController();
  static const Engine::Template* GetPrefabOfTapSourceSingleton();
  static float GetSoundVolumeMax();  // 1 without the asset
  static float GetMusicVolumeMax();

  static float SoundVolume();
  // Throws std::runtime_error when the store cannot be written (the cache keeps the value).
  static void SetSoundVolume(float value);
  static float MusicVolume();
  static void SetMusicVolume(float value);

 private:
  struct State {
    Engine::Ref<SoundAndMusicSettings> instance;
    float soundVolume = -1;  // below 0: not read yet
    float musicVolume = -1;
  };
  static State& S();
  static float Read(float& cache, const char* key, float fallback);
};

}  // namespace SoundAndMusicTools::SoundControllerAsset
