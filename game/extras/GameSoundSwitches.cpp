#include "game/extras/GameSoundSwitches.h"

#include "engine/core/World.h"
#include "game/extras/VolumeControls.h"
#include "game/flow/GameSettings.h"

namespace MainScripts {
using SoundAndMusicTools::VolumeControls;

void GameSoundSwitches::Start() {
  // Services end last-made first: the event's owner is made before our state, so it outlives
  // the subscription that the state drops at the end of the world.
  Engine::Event<>& volumesChanged = VolumeControls::VolumesChangedEvent();
  State& state = Engine::World::Current().Service<State>();
  if (state.started) return;
  state.started = true;
  GameSettings().Init();
  // The volumes are read only when they change: the sound settings asset may not be loaded yet.
  state.volumes = Engine::ScopedSubscription<>(volumesChanged, [] { Sync(); });
}

void GameSoundSwitches::SetSoundOn(bool on) {
  VolumeControls::SetSoundOn(on);
  Sync();
}

void GameSoundSwitches::SetMusicOn(bool on) {
  VolumeControls::SetMusicOn(on);
  Sync();
}

void GameSoundSwitches::Sync() {
  bool any = VolumeControls::SoundOn() || VolumeControls::MusicOn();
  GameSettings settings = GameSettings::Load();
  if (settings.SoundsAreEnabled() != any) settings.SetSoundsAreEnabled(any);
}

}  // namespace MainScripts
