#pragma once
// PlayerSounds: the mower's sounds, on the piece's object next to its PlayerObject — a run
// starting, every cell it mows (placed on the mower, so it pans with it) and the bump when a
// run ends against an obstacle.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/sound/SoundsDataBaseScript/SoundName.h"

namespace PlayerScripts {
class PlayerObject;
}

namespace SoundAndMusicTools::Hooks {

class PlayerSounds : public Engine::Component {
 public:
  SoundsDataBaseScript::SoundName runStartSound{"run_start"};
  SoundsDataBaseScript::SoundName passCellSound{"grass_cut"};
  SoundsDataBaseScript::SoundName stopSound{"stop_bump"};

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<PlayerScripts::PlayerObject> player;
  Engine::SubscriptionId passSubscription = 0;
  Engine::SubscriptionId finishSubscription = 0;
  bool wasMoving = false;
};

}  // namespace SoundAndMusicTools::Hooks
