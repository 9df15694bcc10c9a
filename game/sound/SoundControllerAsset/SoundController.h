#pragma once
// SoundController: plays the game's named sound effects from two fixed pools of audio sources —
// "2D" sources that sound the same wherever the listener is, and "3D" sources that are moved next
// to the object making the sound for a given time. One controller lives per world; the first
// play (or Current) makes it from the template in SoundAndMusicSettings, and it survives scene
// loads.
//
// The pools are kept whole for as long as the controller lives: its first frame leaves sounds
// that are already playing alone, and a 3D source whose temporary parent is being destroyed is
// stopped and taken back first (one that went with it is replaced), so no pool entry ever points
// at a source that is gone.
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/sound/SoundControllerAsset/Sound3DItem.h"
#include "game/sound/SoundsDataBaseScript/SoundItem.h"

namespace SoundAndMusicTools::SoundControllerAsset {

class SoundController : public Engine::Component {
 public:
  // Set on the controller's template.
  const Engine::Template* prefab3DSound = nullptr;  // copied once per 3D source; carries an audio source
  int sources2DCount = 5;
  int sources3DCount = 5;

  // The live controller, made from the template when there is none (null if it cannot be made).
  static SoundController* Current();
  static void Init();
  // Plays a sound of the library at `volume` (the stored sound volume is not applied here: pass
  // SoundAndMusicSettings::SoundVolume() for the player's volume). A name the library does not
  // hold is ignored, with one warning per name.
  static void Play2D(const std::string& name, float volume = 1.0f);
  // Plays a sound for `time` seconds (real time) from a 3D source placed at localPoint under
  // newParent (under "Parent 3D" when null), at the stored sound volume. Dropped when every 3D
  // source is busy.
  static void Play3D(const std::string& name, float time, Engine::Transform* newParent, Engine::Vector3 localPoint);
  // The 2D sources take the value; the 3D ones the stored sound volume. Nothing without a controller.
  static void SetVolume(float value);
  static void Stop();

  void Refresh();  // rebuilds both pools (stopping and taking back every 3D source first)
  bool IsPlaying(const std::string& name) const;  // a 2D source holds that sound's clip
  void StopAll();

  const std::vector<Engine::Ref<Engine::AudioSource>>& Sources2D() const { return sources2D; }
  const std::vector<Engine::Ref<Sound3DItem>>& Sources3D() const { return sources3D; }
  Engine::Transform* Parent2D() const { return parent2D.Get(); }
  Engine::Transform* Parent3D() const { return parent3D.Get(); }

 protected:
  void OnCreate() override { CreationHandler(); }
  void OnStart() override { RepairPools(); }
  void OnLateUpdate() override { RepairPools(); }

 private:
  struct State {
    Engine::Ref<SoundController> current;
    std::set<std::string> unknownNames;
    bool reportedNoTemplate = false;
  };
  static State& S();
  void CreationHandler();
  void _Play2D(const std::string& name, float volume);
  void _Play3D(const std::string& name, float time, Engine::Transform* newParent, Engine::Vector3 localPoint);
  const SoundsDataBaseScript::SoundItem* Find(const std::string& name) const;
  Engine::AudioSource* MakeSource2D(int number);
  Sound3DItem* MakeSource3D(int number);
  // Replaces sources that were destroyed and takes back 3D sources whose parent is going.
  void RepairPools();

  std::vector<Engine::Ref<Engine::AudioSource>> sources2D;
  std::vector<Engine::Ref<Sound3DItem>> sources3D;
  Engine::Ref<Engine::Transform> parent2D;
  Engine::Ref<Engine::Transform> parent3D;
};

}  // namespace SoundAndMusicTools::SoundControllerAsset
