#pragma once
// VolumeControls: the player's sound and music switches, for the M key and a settings screen.
// The volumes themselves are SoundAndMusicSettings' "SoundVolume" and "MusicVolume" in the
// encrypted store, so a switch survives a restart; a change applies at once to every pooled sound
// source and to the music.
//
//   VolumeControls::SetSoundOn(false);        // effects silent (SoundVolume 0)
//   VolumeControls::SetMusicOn(true);         // music back at its last volume above 0
//   VolumeControls::ToggleMute();             // M: both off, or both back on
//   VolumeControls::VolumesChangedEvent().Add([] { RefreshToggles(); });
//
// Turning a switch on restores the last volume above 0 of this run, or the asset's maximum
// (SoundVolumeMax / MusicVolumeMax) when it was already off at start-up.
#include "engine/core/Event.h"

namespace SoundAndMusicTools {

class VolumeControls {
 public:
  static float SoundVolume();
  static float MusicVolume();
  // Clamped to [0, 1], stored and applied. Throws std::runtime_error when the store cannot write.
  static void SetSoundVolume(float value);
  static void SetMusicVolume(float value);

  static bool SoundOn();  // SoundVolume above 0
  static bool MusicOn();
  static void SetSoundOn(bool on);
  static void SetMusicOn(bool on);

  static bool Muted();  // both off
  static void ToggleMute();

  // Puts the stored music volume on the lasting music controller (when a scene starts its music).
  static void ApplyMusicVolume();

  // Raised after any volume set through these controls.
  static Engine::Event<>& VolumesChangedEvent();

 private:
  struct State {
    float lastSound = -1;  // last volume above 0 this run; below 0: none yet
    float lastMusic = -1;
    Engine::Event<> changed;
  };
  static State& S();
};

}  // namespace SoundAndMusicTools
