/*
 * Sound and music each have one volume, and a switch is simply whether that volume is above 0. The
 * switches and the mute go through the two volume setters, which store the value, apply it to the
 * playing side and then raise the shared change event. The last audible volumes live in a
 * per-world state.
 */
#include "game/extras/VolumeControls.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/sound/MainMusicController/MainMusicController.h"
#include "game/sound/SoundControllerAsset/SoundAndMusicSettings.h"
#include "game/sound/SoundControllerAsset/SoundController.h"

namespace SoundAndMusicTools {
using Music = MainMusicController::MainMusicController;
using SoundControllerAsset::SoundAndMusicSettings;
using SoundControllerAsset::SoundController;

namespace {

// A last volume of 0.4 comes back as 0.4; with none yet (-1), a maximum of 0.8 gives 0.8, and a
// maximum of 3 or 0 gives 1.
float Restored(float last, float max) {
  if (last > 0) return last;
  return max > 0 ? std::min(max, 1.0f) : 1.0f;
}

}  // namespace

VolumeControls::State& VolumeControls::S() { return Engine::World::Current().Service<State>(); }

Engine::Event<>& VolumeControls::VolumesChangedEvent() { return S().changed; }

float VolumeControls::SoundVolume() { return SoundAndMusicSettings::SoundVolume(); }
float VolumeControls::MusicVolume() { return SoundAndMusicSettings::MusicVolume(); }

void VolumeControls::SetSoundVolume(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value > 0) S().lastSound = value;
  // Stored first: if the store throws, the new volume is not applied and no event is raised.
  SoundAndMusicSettings::SetSoundVolume(value);
  SoundController::SetVolume(value);
  S().changed.Raise();
}

void VolumeControls::SetMusicVolume(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value > 0) S().lastMusic = value;
  SoundAndMusicSettings::SetMusicVolume(value);
  Music::SetVolume(value);
  S().changed.Raise();
}

bool VolumeControls::SoundOn() { return SoundVolume() > 0; }
bool VolumeControls::MusicOn() { return MusicVolume() > 0; }

void VolumeControls::SetSoundOn(bool on) {
  if (on == SoundOn()) return;
  // Remembers a volume that was loaded from the store and never passed through the setter.
  if (!on) S().lastSound = SoundVolume();
  SetSoundVolume(on ? Restored(S().lastSound, SoundAndMusicSettings::GetSoundVolumeMax()) : 0.0f);
}

void VolumeControls::SetMusicOn(bool on) {
  if (on == MusicOn()) return;
  if (!on) S().lastMusic = MusicVolume();
  SetMusicVolume(on ? Restored(S().lastMusic, SoundAndMusicSettings::GetMusicVolumeMax()) : 0.0f);
}

bool VolumeControls::Muted() { return !SoundOn() && !MusicOn(); }

void VolumeControls::ToggleMute() {
  // Read before either switch changes, since the first call can alter the answer. With only sound
  // on, the first toggle silences it and the next turns both on.
  bool unmute = Muted();
  SetSoundOn(unmute);
  SetMusicOn(unmute);
}

void VolumeControls::ApplyMusicVolume() { Music::SetVolume(MusicVolume()); }

}  // namespace SoundAndMusicTools
