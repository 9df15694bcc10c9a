/*
 * Creates the tap-sound object from the settings' template, remembers it per world and plays its
 * source on request. Init has to succeed before PlayTap makes any sound.
 */
#include "game/sound/TapSoundTool/TapSourceSingleton.h"

#include "engine/core/World.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"

namespace SoundAndMusicTools::TapSoundTool {
using SoundControllerAsset::SoundAndMusicSettings;

TapSourceSingleton::State& TapSourceSingleton::S() { return Engine::World::Current().Service<State>(); }

TapSourceSingleton* TapSourceSingleton::current() { return S().current.Get(); }

void TapSourceSingleton::Init() {
  const Engine::Template* prefab = SoundAndMusicSettings::GetPrefabOfTapSourceSingleton();
  if (!prefab) {
    Engine::Log::Error("A prefab is null! ({} has no tap-sound template)", SoundAndMusicSettings::AssetName);
    return;
  }
  Engine::GameObject* copy = Engine::Instantiate(prefab);
  auto* tap = copy->GetComponent<TapSourceSingleton>();
  if (!tap) {
    Engine::Log::Error("The tap-sound template has no TapSourceSingleton");
    // The copy is useless without the component, so it goes at once and current keeps its old
    // value.
    Engine::DestroyImmediate(copy);
    return;
  }
  S().current = tap;
  // Stays null when the template has no audio source; PlayTap then does nothing.
  tap->source = copy->GetComponent<Engine::AudioSource>();
  Engine::MarkSurvivesSceneLoads(copy);
}

void TapSourceSingleton::PlayTap() {
  TapSourceSingleton* tap = current();
  if (!tap || !tap->source) return;
  // Read at each tap, so a changed volume setting applies from the next one.
  tap->source->SetVolume(SoundAndMusicSettings::SoundVolume());
  tap->source->Play();
}

}  // namespace SoundAndMusicTools::TapSoundTool
