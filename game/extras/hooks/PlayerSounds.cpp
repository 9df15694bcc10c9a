#include "game/extras/hooks/PlayerSounds.h"

#include "engine/core/Log.h"
#include "game/extras/hooks/SoundEffects.h"
#include "game/gameplay/PlayerObject.h"

namespace SoundAndMusicTools::Hooks {

void PlayerSounds::OnCreate() {
  player = GetComponent<PlayerScripts::PlayerObject>();
  if (!player) {
    Engine::Log::Warning("{}: PlayerSounds needs a PlayerObject on the same object", gameObject().GetName());
    return;
  }
  passSubscription = player->PassCellEvent.Add([this] { PlayEffectAt(passCellSound, transform()); });
  finishSubscription = player->FinishMovingEvent.Add([this](auto*) { PlayEffectAt(stopSound, transform()); });
}

void PlayerSounds::OnLateUpdate() {
  // The piece has no start event: a run begins when it starts moving. Looked at after the tweens,
  // which end runs, so a swipe in the very next frame still counts as a new start.
  bool moving = player && player->IsMoving();
  if (moving && !wasMoving) PlayEffect(runStartSound);
  wasMoving = moving;
}

void PlayerSounds::OnDestroy() {
  if (!player) return;
  player->PassCellEvent.Remove(passSubscription);
  player->FinishMovingEvent.Remove(finishSubscription);
}

}  // namespace SoundAndMusicTools::Hooks
