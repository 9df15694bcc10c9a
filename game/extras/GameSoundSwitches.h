#pragma once
// GameSoundSwitches: keeps the game settings' master sound switch in step with the player's
// sound and music switches. The master switch is on while either of them is; so the engine's
// listener goes silent only when both are off. At start-up it applies the stored settings to the
// master volume and then follows every volume change (settings popup, M key).
#include "engine/core/Event.h"

namespace MainScripts {

class GameSoundSwitches {
 public:
  // Once per world; later calls do nothing.
  static void Start();
  static void SetSoundOn(bool on);
  static void SetMusicOn(bool on);
  // Stores SoundsAreEnabled = sound on or music on, when it differs.
  static void Sync();

 private:
  struct State {
    bool started = false;
    Engine::ScopedSubscription<> volumes;
  };
};

}  // namespace MainScripts
